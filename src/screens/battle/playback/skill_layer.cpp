/*
 * Keeps the node on which skill effects, numbers and delayed steps run, and offers ways to put
 * animations on it. `createLayer` comes first and `removeLayer` last; in between, an effect is
 * either made and played at once or made by `getFlashAnim` and started later with `playEffect`.
 */
#include "screens/battle/playback/skill_layer.h"

#include "base/log.h"
#include "core/trap.h"
#include "engine/action.h"
#include "engine/assets.h"
#include "interface/common_fun_display.h"
#include "interface/scene.h"
#include "interface/sound.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

constexpr int kLayerZ = 254;
constexpr double kEliteImageScale = 0.53;
constexpr double kBossImageScale = 0.75;

} // namespace

void SkillLayer::createLayer() {
    require(!exists(), "the skill layer exists already");
    mNode = scene::instance().adopt(make<Node>(), kLayerZ);
    mNode->setName("skill_layer");
    mNode->setSize(kDesignSize);
}

void SkillLayer::removeLayer() {
    if (!exists())
        return log::error("没有技能层叫我怎么删？");
    mNode.remove();
    // Held until now so that an animation's file outlasts the single effects that use it, which
    // remove themselves as they end.
    mHeldFiles.clear();
}

void SkillLayer::delayWork(double seconds, Step step) const {
    // Does nothing without a layer: the step is dropped, not kept for the next one.
    if (mNode)
        mNode->run(sequence(delay(seconds), call(std::move(step))));
}

Animation& SkillLayer::getFlashAnim(std::string_view path, Vec2 position, Step onEnd) const {
    Animation& animation = node().add<Animation>(path);
    mHeldFiles.insert(Director::current().assets().animation(animation.path()));
    animation.setPosition(position);
    // Any section's end counts, whatever its name.
    animation.onSectionEnd([&animation, onEnd = std::move(onEnd)](const std::string&) {
        animation.remove();
        if (onEnd)
            onEnd();
    });
    return animation;
}

Animation& SkillLayer::playFlashAnim(std::string_view path, Vec2 position, Step onEnd) const {
    Animation& animation = getFlashAnim(path, position, std::move(onEnd));
    playEffect(animation);
    return animation;
}

Sprite& SkillLayer::getImageByCard(const Slot& slot) const {
    const SlotRecord& record = slot.record();
    Sprite& copy = node().add<Sprite>(record.image);
    copy.setAnchor(kAnchorFoot);
    copy.setPosition(slot.getImageWorldPos());
    // Elites and bosses get fixed scales, 0.53 and 0.75; other cards are copied at the scale they
    // have now.
    if (record.isEliteOrBoss())
        copy.setScale(record.type == MonsterType::boss ? kBossImageScale : kEliteImageScale);
    else
        copy.setScale(slot.card().scale());
    return copy;
}

void playEffect(Animation& animation) {
    // Played once, so that the section does end: the removal of the effect and its `onEnd` hang on
    // that.
    animation.play(common_fun::kEffectSection, Animation::Playback::Once);
}

void playMusic(const std::string& soundPath, std::string_view skillName) {
    // A missing sound is only logged, and the skill goes on.
    if (!soundPath.empty())
        sound::playEffect(soundPath);
    else if (skillName.empty())
        log::warn("No music to play");
    else
        log::warn("%s..No music to play", skillName);
}

} // namespace qz::ui_combat
