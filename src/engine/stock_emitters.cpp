/*
 * Builds ready-made particle effects from a table of settings. presetOf pairs each kind with a
 * place on the design surface; makeEmitter adds the caller's image, builds the system and moves it
 * there. Nothing is kept between calls, and the caller owns the result.
 */
#include "engine/stock_emitters.h"

#include "core/trap.h"

namespace qz::engine {
namespace {

constexpr Vec2 kMiddle = kDesignSize.centre();
// 20 above the top edge, so that rain and snow start out of sight.
constexpr Vec2 kSky{kMiddle.x, kDesignSize.height + 20};
constexpr Vec2 kGround{kMiddle.x, 80};
// The spread is equal in red, green and blue, and zero in alpha. Fireworks applies it to a plain
// grey, so all of its hue comes from here.
constexpr Color kAnyHue{110, 110, 110, 0};

struct Preset {
    Vec2 position;
    ParticleSettings settings;
};

// clang-format off
Preset presetOf(StockEmitter kind) {
    // The designators must follow the order of the fields in ParticleSettings, and a field left
    // out keeps its default.
    switch (kind) {
    case StockEmitter::Rain:
        // Speed times life is the length of the fall: 720 x 1.6 = 1152 here, 80 x 13 = 1040 for
        // snow. Cutting either ends the fall higher up.
        return {kSky, {.count = 400, .additive = false, .area = {kMiddle.x, 0},
                       .life = {1.6f, 0}, .angle = {-96, 1}, .speed = {720, 80},
                       .startSize = {8, 2},
                       .startColor = {150, 190, 255}, .endColor = {150, 190, 255, 140}}};
    case StockEmitter::Snow:
        return {kSky, {.count = 260, .additive = false, .area = {kMiddle.x, 0},
                       .life = {13, 1}, .angle = {-90, 14}, .speed = {80, 20},
                       .startSize = {16, 7}, .spin = {0, 60}}};
    case StockEmitter::Smoke:
        return {kGround, {.count = 70, .additive = false, .area = {14, 0}, .gravity = {10, 0},
                          .life = {3.2f, 0.6f}, .angle = {90, 9}, .speed = {70, 16},
                          .startSize = {44, 8}, .endSize = {130, 24},
                          .startColor = {170, 170, 180, 170}, .endColor = {70, 70, 80, 0}}};
    case StockEmitter::Explosion:
        // 0.08 x 3000 = 240 is just over the count of 220, so the short burst can still reach its
        // full count.
        return {kMiddle, {.count = 220, .duration = 0.08f, .rate = 3000,
                          .life = {0.9f, 0.3f}, .speed = {190, 150},
                          .startSize = {34, 12}, .endSize = {6, 0},
                          .startColor = {255, 210, 110}, .endColor = {220, 40, 10, 0}}};
    case StockEmitter::Spiral:
        return {kMiddle, {.count = 180, .life = {3, 0}, .angle = {0, 0},
                          .startSize = {12, 0}, .endSize = {28, 0},
                          .startColor = {120, 230, 200}, .endColor = {130, 90, 255, 60},
                          .endRadius = {130, 0}, .orbitSpeed = {330, 0}}};
    case StockEmitter::Meteor:
        return {kMiddle, {.count = 90, .life = {1, 0.3f}, .angle = {135, 7}, .speed = {170, 50},
                          .startSize = {54, 6}, .endSize = {8, 0},
                          .startColor = {120, 190, 255}, .endColor = {70, 40, 200, 0}}};
    case StockEmitter::Flower:
        // The inward pull nearly cancels the launch: 140 x 2.4 - 115 x 2.4 x 2.4 / 2 is about 5. A
        // particle turns back some 85 out and ends near the centre, so life, speed and pull must
        // be tuned together.
        return {kMiddle, {.count = 160, .life = {2.4f, 0.2f}, .speed = {140, 6},
                          .radialAccel = {-115, 0}, .startSize = {22, 4},
                          .startColor = {255, 120, 190}, .endColor = {255, 220, 120, 40}}};
    case StockEmitter::Galaxy:
        return {kMiddle, {.count = 240, .life = {3.5f, 0.8f}, .radius = {110, 30},
                          .startSize = {10, 4}, .endSize = {30, 8},
                          .startColor = {90, 110, 255, 120}, .endColor = {230, 190, 255, 160},
                          .endRadius = {0, 0}, .orbitSpeed = {100, 25}}};
    case StockEmitter::Sun:
        return {kMiddle, {.count = 110, .life = {1.1f, 0.3f}, .speed = {36, 14},
                          .startSize = {64, 10}, .endSize = {34, 0},
                          .startColor = {255, 170, 60}, .endColor = {230, 60, 10, 0}}};
    case StockEmitter::Fireworks:
        // A particle launched at 300 against a gravity of 260 peaks some 173 up after about 1.15
        // seconds, and is falling when its life ends.
        return {kMiddle, {.count = 260, .gravity = {0, -260},
                          .life = {2, 0.4f}, .angle = {90, 16}, .speed = {300, 70},
                          .startSize = {14, 4}, .startColor = {170, 170, 170},
                          .endColor = {170, 170, 170, 0}, .colorSpread = kAnyHue}};
    case StockEmitter::Fire:
        return {kGround, {.count = 110, .area = {26, 6},
                          .life = {1.2f, 0.3f}, .angle = {90, 7}, .speed = {130, 36},
                          .startSize = {62, 10}, .endSize = {14, 0},
                          .startColor = {255, 140, 40}, .endColor = {190, 20, 0, 0}}};
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    fail("there is no such stock emitter");
}
// clang-format on

} // namespace

Owned<ParticleSystem> makeEmitter(StockEmitter kind, Image image) {
    Preset preset = presetOf(kind);
    // Must come before the settings are moved into the system.
    preset.settings.image = std::move(image);
    Owned<ParticleSystem> emitter = make<ParticleSystem>(std::move(preset.settings));
    emitter->setPosition(preset.position);
    return emitter;
}

} // namespace qz::engine
