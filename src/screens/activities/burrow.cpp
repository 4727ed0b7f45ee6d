/*
 * Plays the poses of one animal at its hole, one at a time. Placing sets the animal, whose suffix
 * later poses use, and clearing resets it. The target's visibility is switched separately from the
 * pose, which is a child of the field.
 */
#include "screens/activities/burrow.h"

#include "core/format.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/zorder.h"

namespace qz {
namespace {

// An animation's name is that of its pose, followed by the animal's suffix.
constexpr const char* kComesOut = "dishuzhuanchu";
constexpr const char* kWaits = "dishutingliu";
constexpr const char* kRunsAway = "dishutaopao";
constexpr const char* kIsHit = "dadishu";

const char* suffixOf(Animal animal) {
    if (animal == Animal::Suslik)
        return "";
    // Every value other than Suslik and Cat gets the last suffix.
    return animal == Animal::Cat ? "_01" : "_02";
}

} // namespace

void Burrow::place(Animal animal, double delay, Then onOut) {
    mAnimal = animal;
    // The animal is set at once, but the target shows only after the delay.
    mTarget.run(engine::sequence(engine::delay(delay), engine::call([this, onOut] {
                                     mTarget.setVisible(true);
                                     play(kComesOut, onOut);
                                 })));
}

void Burrow::stay(Then onEnd) {
    play(kWaits, std::move(onEnd));
}

void Burrow::runAway(Then onEnd) {
    mTarget.setVisible(false);
    play(kRunsAway, std::move(onEnd));
}

void Burrow::hit(Then onEnd) {
    mTarget.setVisible(false);
    play(kIsHit, std::move(onEnd));
}

// Same pose as a hit, but the target's visibility is left alone.
void Burrow::flinch(Then onEnd) {
    play(kIsHit, std::move(onEnd));
}

void Burrow::clear() {
    // Cancels a placing still waiting out its delay, which would otherwise bring the animal out
    // after the clearing.
    mTarget.stopAllActions();
    mTarget.setVisible(false);
    mPose.remove();
    mAnimal = Animal::None;
}

void Burrow::play(const char* pose, Then onEnd) {
    // A waiting cat gives "dishutingliu_01", used for both folder and file.
    const std::string name = std::string(pose) + suffixOf(mAnimal);
    const std::string path = format("images/effect/%s/%s.sam", name, name);
    mPose.remove();
    mPose =
        mField.adopt(common_fun::getFlashAnim(path, false, std::move(onEnd)), zorder::EffectLayer0);
    mPose->setName(mTarget.name() + "_pose" + suffixOf(mAnimal));
    // The target's place is converted through world coordinates, because the pose has a different
    // parent.
    mPose->setPosition(mField.toLocal(mTarget.worldPosition()));
    mPose->play(common_fun::kEffectSection);
}

} // namespace qz
