#pragma once

#include <functional>

#include "engine/animation.h"
#include "engine/widgets/widget.h"

namespace qz {

enum class Animal { None, Suslik, Cat, Boss };

/// One hole of the suslik field. Its animal comes out, waits and runs away, unless it is hit first;
/// how long that takes is up to the animations. The boss waits until it is told to run.
class Burrow {
public:
    /// The animals appear on `target`, which shows while one can be hit.
    Burrow(engine::Widget& field, engine::Widget& target) : mField(field), mTarget(target) {}
    Burrow(const Burrow&) = delete;

    /// From its placing until it has run away or its hit has played.
    Animal animal() const { return mAnimal; }
    engine::Widget& target() const { return mTarget; }

    /// The animal comes out after `delay` seconds.
    void place(Animal animal, double delay);
    void hit();
    /// Plays a hit that the animal shrugs off.
    void flinch(std::function<void()> onOver);
    void runAway();
    void clear();

private:
    void comeOut();
    void stay();
    void play(const char* pose, std::function<void()> onEnd);

    engine::Widget& mField;
    engine::Widget& mTarget;
    engine::Handle<engine::Animation> mPose;
    Animal mAnimal = Animal::None;
};

} // namespace qz
