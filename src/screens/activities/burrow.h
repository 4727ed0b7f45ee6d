#pragma once

#include <functional>

#include "engine/animation.h"
#include "engine/widgets/widget.h"

namespace qz {

enum class Animal { None, Suslik, Cat, Boss };

/// One hole of the suslik field, with the animations of its animal. Each pose calls its routine
/// at its end; how long that takes is up to the animation.
class Burrow {
public:
    using Then = std::function<void()>;

    /// The animals appear on `target`, which shows while one can be hit.
    Burrow(engine::Widget& field, engine::Widget& target) : mField(field), mTarget(target) {}
    Burrow(const Burrow&) = delete;

    /// From its placing until it has run away or its hit has played.
    Animal animal() const { return mAnimal; }
    engine::Widget& target() const { return mTarget; }

    /// The animal comes out after `delay` seconds.
    void place(Animal animal, double delay, Then onOut);
    void stay(Then onEnd);
    /// The target hides as the animal runs.
    void runAway(Then onEnd);
    void hit(Then onEnd);
    /// Plays a hit that the animal shrugs off.
    void flinch(Then onEnd);
    /// The hole holds nothing any more.
    void clear();

private:
    void play(const char* pose, Then onEnd);

    engine::Widget& mField;
    engine::Widget& mTarget;
    engine::Handle<engine::Animation> mPose;
    Animal mAnimal = Animal::None;
};

} // namespace qz
