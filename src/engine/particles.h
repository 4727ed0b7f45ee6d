#pragma once

#include "engine/image.h"
#include "engine/node.h"

#include <optional>

namespace qz::engine {

/// A value drawn evenly from `mean - spread` to `mean + spread` for each particle.
struct Varied {
    float mean = 0;
    float spread = 0;
};

/// What a particle file holds; docs/animation-format.md explains each field.
struct ParticleSettings {
    Image image;
    int count = 50;
    float duration = -1;
    float rate = 0;
    bool additive = true;
    bool followsEmitter = false;
    Vec2 area;
    Vec2 gravity;
    Varied life{1, 0};
    Varied angle{90, 180};
    Varied radius;
    Varied speed;
    Varied radialAccel;
    Varied tangentialAccel;
    Varied startSize{16, 0};
    Varied endSize{-1, 0};
    Varied spin;
    Color startColor = kWhite;
    Color endColor = kWhite.withAlpha(0);
    Color colorSpread{0, 0, 0, 0};
    bool facesFlight = false;
    Varied endRadius{-1, 0};
    Varied orbitSpeed;

    /// Whether the particles circle the emitter, instead of flying under speed and accelerations.
    bool orbits() const {
        return endRadius.mean >= 0 || orbitSpeed.mean != 0 || orbitSpeed.spread != 0;
    }
};

/// Emits particles around its position, from the moment that it is made.
class ParticleSystem : public Node {
public:
    /// A missing or broken file is logged and emits nothing.
    explicit ParticleSystem(std::string_view path);
    explicit ParticleSystem(ParticleSettings settings);

    ParticleSettings& settings() { return mSettings; }
    void setImage(Image image) { mSettings.image = std::move(image); }

    /// Drops the living particles and emits afresh.
    void start();
    /// Emits no more; the living particles finish their lives.
    void stop() { mEmitting = false; }
    bool isEmitting() const { return mEmitting; }
    std::size_t particleCount() const { return mParticles.size(); }
    /// Removes the node once it has stopped and its last particle is gone.
    void setRemovesWhenDone(bool removes) { mRemovesWhenDone = removes; }

protected:
    void draw(Painter& painter) override;
    void update(double seconds) override;

private:
    struct Orbit {
        Vec2 centre;
        float startAngle; ///< in radians, like the speed
        float speed;
        float startRadius;
        float endRadius;
    };

    struct Particle {
        Vec2 birthplace; ///< the emitter's position then
        Vec2 offset;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float radialAccel = 0;
        float tangentialAccel = 0;
        float startSize = 0;
        float endSize = 0;
        float heading = 0;
        float spin = 0;
        std::optional<Orbit> orbit;
        Color startColor;
        Color endColor;
    };

    void emit(float seconds);
    Particle newParticle() const;
    void advance(Particle& particle, float seconds) const;

    ParticleSettings mSettings;
    std::vector<Particle> mParticles;
    float mElapsed = 0;
    float mDue = 0;
    bool mEmitting = true;
    bool mRemovesWhenDone = false;
};

} // namespace qz::engine
