#pragma once

#include "engine/particles.h"

namespace qz::engine {

enum class StockEmitter {
    Rain,
    Snow,
    Smoke,
    Explosion,
    Spiral,
    Meteor,
    Flower,
    Galaxy,
    Sun,
    Fireworks,
    Fire,
};

/// A ready-made effect, placed where it suits the design surface: weather along the top, fire and
/// smoke near the bottom, the others in the centre.
Owned<ParticleSystem> makeEmitter(StockEmitter kind, Image image);

} // namespace qz::engine
