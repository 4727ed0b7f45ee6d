/*
 * Builds particle systems from a file or from the engine's stock emitters. Both kinds get their
 * settings overridden by readParticleProperties(), which is registered on their common ancestor
 * particleBase. A batch is a plain node around a system from a file and doesn't have that
 * ancestor.
 */
#include "base/import.h"
#include "engine/stock_emitters.h"
#include "interface/builder/option_readers.h"

namespace qz::ui_loader {
namespace {

using namespace engine;

constexpr double kSmokeHeight = 100;

// Types registers one type for each row, so a further emitter needs only a row here.
constexpr std::pair<const char*, StockEmitter> kEmitters[] = {
    {"rainEmitter", StockEmitter::Rain},     {"snowEmitter", StockEmitter::Snow},
    {"smokeEmitter", StockEmitter::Smoke},   {"explosionEmitter", StockEmitter::Explosion},
    {"spiralEmitter", StockEmitter::Spiral}, {"meteorEmitter", StockEmitter::Meteor},
    {"flowerEmitter", StockEmitter::Flower}, {"galaxyEmitter", StockEmitter::Galaxy},
    {"sunEmitter", StockEmitter::Sun},       {"fireworksEmitter", StockEmitter::Fireworks},
    {"fireEmitter", StockEmitter::Fire},
};

/// The key sets the mean, and the key with "Var" appended the spread.
constexpr std::pair<const char*, Varied ParticleSettings::*> kVariedSettings[] = {
    {"Speed", &ParticleSettings::speed},
    {"TangentialAccel", &ParticleSettings::tangentialAccel},
    {"RadialAccel", &ParticleSettings::radialAccel},
    {"StartRadius", &ParticleSettings::radius},
    {"EndRadius", &ParticleSettings::endRadius},
    {"RotatePerSecond", &ParticleSettings::orbitSpeed},
};

void readParticleProperties(Node& node, const Value& options) {
    ParticleSettings& settings = dynamic_cast<ParticleSystem&>(node).settings();
    // Replaces the whole vector: a record with only x sets y to 0.
    if (options.has("Gravity"))
        settings.gravity = pointOf(options["Gravity"]);
    for (const auto& [key, member] : kVariedSettings) {
        // The present values serve as defaults, so a key overrides only its own half. Speed 80
        // without SpeedVar makes the mean 80 and leaves the spread as it was.
        auto& [mean, spread] = settings.*member;
        mean = static_cast<float>(options[key].asNumber(mean));
        spread = static_cast<float>(options[std::string(key) + "Var"].asNumber(spread));
    }
    // Can turn the flag on but not off: a false in the description leaves a system that already
    // has it unchanged. The same goes for the blending below.
    settings.facesFlight |= options["RotationIsDir"].truthy();
    // An absent key keeps the node's present rotation.
    node.setRotation(options["Rotation"].asNumber(node.rotation()));
    settings.additive |= options["BlendAdditive"].truthy();
}

// Serves both as the creator of particleFile and as the source of a batch's child, so an
// unloadable file fails either one.
Owned<> systemFromFile(const Value& options) {
    const std::string file = required(options, "filePlist").asString();
    Owned<ParticleSystem> system = make<ParticleSystem>(file);
    // What a missing or broken file leaves is a system without any particles.
    if (system->settings().count == 0)
        throw UnloadableFile();
    return system;
}

/// The renderer batches by itself, so a group is all that it takes.
Product createBatch(const Value& options) {
    Owned<> batch = make<Node>();
    batch->adopt(systemFromFile(options));
    return batch;
}

// The emitters name particleFile as their parent but have this creator of their own, so they need
// an `image` and no `filePlist`.
Product createEmitter(StockEmitter kind, const Value& options) {
    Owned<ParticleSystem> emitter = makeEmitter(kind, imageOf(required(options, "image")));
    if (kind == StockEmitter::Smoke)
        emitter->setY(kSmokeHeight);
    // Of the stock kinds, only the explosion removes itself at its end; for the others this is
    // expressly switched off.
    emitter->setRemovesWhenDone(kind == StockEmitter::Explosion);
    return emitter;
}

struct Types {
    Types() {
        registerLoader("particleBatch", {"plainNode"}, createBatch, readNothing);
        registerLoader("particleBase", {"plainNode"}, {}, readParticleProperties);
        registerLoader("particleFile", {"particleBase"}, systemFromFile, readNothing);
        for (const auto& [key, kind] : kEmitters)
            registerLoader(key, {"particleFile"}, std::bind_front(createEmitter, kind),
                           readNothing);
    }
};
const Module<Types> types("interface.builder.parsers.parse_particle");

} // namespace
} // namespace qz::ui_loader
