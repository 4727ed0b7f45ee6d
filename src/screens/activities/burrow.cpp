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
    return animal == Animal::Cat ? "_01" : "_02";
}

} // namespace

void Burrow::place(Animal animal, double delay) {
    mAnimal = animal;
    mTarget.run(engine::sequence(engine::delay(delay), engine::call([this] { comeOut(); })));
}

void Burrow::comeOut() {
    mTarget.setVisible(true);
    play(kComesOut, [this] { stay(); });
}

void Burrow::stay() {
    play(kWaits, [this] {
        if (mAnimal != Animal::Boss)
            runAway();
    });
}

void Burrow::runAway() {
    mTarget.setVisible(false);
    play(kRunsAway, [this] { clear(); });
}

void Burrow::hit() {
    mTarget.setVisible(false);
    play(kIsHit, [this] { clear(); });
}

void Burrow::flinch(std::function<void()> onOver) {
    play(kIsHit, std::move(onOver));
}

void Burrow::clear() {
    mTarget.stopAllActions();
    mTarget.setVisible(false);
    mPose.remove();
    mAnimal = Animal::None;
}

void Burrow::play(const char* pose, std::function<void()> onEnd) {
    const std::string name = std::string(pose) + suffixOf(mAnimal);
    const std::string path = format("images/effect/%s/%s.sam", name, name);
    mPose.remove();
    mPose =
        mField.adopt(common_fun::getFlashAnim(path, false, std::move(onEnd)), zorder::EffectLayer0);
    mPose->setName(mTarget.name() + "_pose" + suffixOf(mAnimal));
    mPose->setPosition(mField.toLocal(mTarget.worldPosition()));
    mPose->play(common_fun::kEffectSection);
}

} // namespace qz
