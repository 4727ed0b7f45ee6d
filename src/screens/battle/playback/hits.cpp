/*
 * Turns one hit of a battle report into what the struck card shows: new HP, then a dodge, a
 * blessing or damage numbers, then the fall once no HP is left. `injuries` is the way in for a
 * single hit, while `hurtSum` is called apart from it, once for a whole skill. `bindItem` has to
 * run before the first fall, because it fills the loot list that `death` searches. Effects and
 * numbers are put on the skill layer, so that layer must exist by the time a hit is shown.
 */
#include "screens/battle/playback/hits.h"

#include <cmath>

#include "base/log.h"
#include "core/trap.h"
#include "interface/common_fun_display.h"
#include "platform/random.h"
#include "rules/global_resources.h"
#include "screens/battle/playback/card_effects.h"

namespace qz::ui_combat {
namespace {

using namespace engine;

/// Its cells are ".", which marks a negative number, "/", which marks any other, and the digits.
constexpr const char* kNumberSheet = "resource/fonts/combatnumber.png";
constexpr Size kNumberCell{34, 48};
/// Over the effects of skills, under a cut-in.
constexpr int kNumberZ = 1;
constexpr egame::Rgb kUsualColor{255, 0, 0};
constexpr egame::Rgb kNegativeColor{30, 0, 0};

constexpr const char* kDodgeEffect = "images/effect/dodge/dodge.sam";
constexpr double kDodgeDistance = 40;
constexpr double kDodgeSlide = 0.125;
constexpr double kDodgeStay = 0.08;

constexpr const char* kBadge = "images/effect/tiaoxue_03/tiaoxue_03_168x168.png";
constexpr Vec2 kBadgeStart{-60, 465};
constexpr Vec2 kBadgeWay{130, 0};
constexpr Vec2 kBadgeNumberPosition{250, 85};

// Picks by size, on the value already rounded: 7 takes `less9`, 10 takes `less99`, 100 takes
// `less999` and 1000 takes `less9999`. Zero and anything above 9999 share the usual red.
egame::Rgb colorOfNumber(double value) {
    if (value < 0)
        return kNegativeColor;
    if (value == 0 || value > 9999)
        return kUsualColor;
    if (value > 999)
        return global::FontColor.less9999;
    if (value > 99)
        return global::FontColor.less999;
    return value > 9 ? global::FontColor.less99 : global::FontColor.less9;
}

Owned<AtlasLabel> createNum(bool critical, double amount, Vec2 position) {
    // Rounds to the nearest whole number, halves upwards: 2.5 becomes 3 and -2.5 becomes -2. The
    // colour follows the rounded value, so 99.6 is drawn as 100 in the colour of three digits.
    const double value = std::floor(amount + 0.5);
    const std::string text = format(value < 0 && !critical ? ".%d" : "/%d", value);
    auto label = make<AtlasLabel>(text, kNumberSheet, kNumberCell, '.');
    label->setTint(common_fun::toColor(colorOfNumber(value)));
    label->setAnchor(kAnchorCentre);
    label->setPosition(position);
    return label;
}

/// Null for a harm that raises no attribute.
const std::string* blessingEffect(combatHarmType type) {
    switch (type) {
    case combatHarmType::propertyAttack:
        return &global::combatBufferPath.attack;
    case combatHarmType::propertyDefense:
        return &global::combatBufferPath.defense;
    case combatHarmType::propertyHpAdd:
        return &global::combatBufferPath.hpAdd;
    case combatHarmType::propertyDodge:
        return &global::combatBufferPath.dodge;
    case combatHarmType::propertyHit:
        return &global::combatBufferPath.hit;
    case combatHarmType::propertyCrit:
        return &global::combatBufferPath.crit;
    default:
        return nullptr;
    }
}

} // namespace

void Hits::bindItem(const BattleReportView& report) {
    clearLoot();
    std::vector<Carrier> candidates;
    for (const auto& [key, enemy] : report.enemy().entries()) {
        // Keys run on from wave to wave while the slots repeat: key 1 and key `kSideSlots` + 1
        // both give slot `kSideSlots` + 1. The enemy's id is kept beside the slot to tell such
        // enemies apart.
        if (key > 0)
            candidates.push_back({kSideSlots + (key - 1) % kSideSlots + 1, enemy.id()});
    }
    if (candidates.empty())
        return;
    const int last = static_cast<int>(candidates.size()) - 1;
    // A drawn enemy stays among the candidates, so one enemy may carry several boxes.
    for (std::size_t left = report.prize().items().size(); left > 0; --left)
        mLoot.push_back(candidates[platform::random::between(0, last)]);
}

void Hits::injuries(const Hit& hit, const SkillShowRow& row) const {
    Slot& target = *hit.target;
    target.showHp(hit.harm.hp(), hit.serial);
    if (hit.harm.type() == combatHarmType::dodge) {
        dodgeEffect(target);
    } else {
        if (const std::string* blessing = blessingEffect(hit.harm.type()))
            mLayer.playFlashAnim(*blessing, target.middle());
        else
            damage(hit, row);
        // Blessings come through here as well as damage; a dodge alone skips the card effects and
        // the sound of being hit.
        executeArr(target, row.injuries);
        playMusic(row.maleInjuriesMusicPath, row.name);
    }
    if (hit.harm.hp() <= 0)
        death(target);
}

void Hits::damage(const Hit& hit, const SkillShowRow& row) const {
    require(hit.harm.hasType(), "a harm record has no type");
    // Guards the division below. The HP has been shown by now, so such a row costs the player only
    // the numbers.
    if (row.attackTime <= 0) {
        log::error("Attacktime must be more than 0");
        return;
    }
    const combatHarmType type = hit.harm.type();
    // Each blow shows an equal share, rounded by itself: 100 over 3 blows pops 33 three times.
    // With an interval of 0.2 they pop at 0, 0.2 and 0.4 seconds, though all the labels are made
    // at once.
    const double share = hit.harm.amount() / row.attackTime;
    std::vector<Action> pops;
    for (int blow = 0; blow < row.attackTime; ++blow) {
        const Handle<> label = mLayer.node().adopt(
            createNum(type == combatHarmType::crit, share, hit.target->middle()), kNumberZ);
        pops.push_back(call([this, label, type] { mEffects.popNumber(*label, type); }));
        if (row.intervalTime > 0)
            pops.push_back(delay(row.intervalTime));
        else
            log::warn("intervalTime is less than 0");
    }
    mLayer.node().run(sequence(std::move(pops)));
}

// Slides in from x = -60 to x = 70, stays, fades and removes itself, 1.1 seconds in all. The
// number is a child of the badge and so moves and goes with it.
void Hits::hurtSum(double total) const {
    Sprite& badge = mLayer.node().adopt(make<Sprite>(kBadge), kNumberZ);
    badge.setPosition(kBadgeStart);
    badge.adopt(createNum(false, total, kBadgeNumberPosition));
    badge.run(sequence(moveBy(0.1, kBadgeWay), delay(0.7), fadeOut(0.3), removeSelf()));
}

// The two moves are opposite, which brings the card back to where it stood after 0.33 seconds.
void Hits::dodgeEffect(Slot& slot) const {
    const Vec2 aside(slot.getCamp() ? -kDodgeDistance : kDodgeDistance, 0);
    slot.card().run(
        sequence(moveBy(kDodgeSlide, aside), delay(kDodgeStay), moveBy(kDodgeSlide, -aside)));
    mLayer.playFlashAnim(kDodgeEffect, slot.middle());
}

void Hits::death(Slot& slot) const {
    mEffects.flyOff(slot);
    for (const Carrier& carrier : mLoot) {
        // Plays one box for each matching entry. The slot alone would not do, since a later wave
        // puts other enemies in the same slots.
        if (carrier.slot == slot.number() && carrier.enemyId == slot.record().id)
            mLayer.playFlashAnim(global::boxAnim, slot.getImageWorldPos());
    }
    slot.setAlive(false);
    mStage.speedOrder().removeOrder(slot);
    slot.removeHalo();
}

} // namespace qz::ui_combat
