/*
 * Draws one place of the battlefield through the controls of its layout widget. The constructor
 * records the layout's position and scale, initialValue returns to them, and dress builds a
 * fighter's look on top of that reset. HP goes from showHp to the bars, and isCardDeath reads the
 * last bar back, so the hit has to be shown before the card is checked. The halo is a sibling of
 * the widget, not a child, and therefore has to be moved, hidden and removed on its own.
 */
#include "screens/battle/playback/slot.h"

#include <algorithm>
#include <array>

#include "core/format.h"
#include "core/trap.h"
#include "engine/widgets/controls.h"
#include "interface/common_fun_display.h"
#include "rules/global_resources.h"

namespace qz::ui_combat {
namespace {

/// In the order in which they empty. Own slots have only the first.
constexpr std::array kBars{"hp_line", "hp_line1", "hp_line2"};
// Indices into kBars; unscoped, so that they convert to the int that setBar takes.
enum Bar { kFirstBar, kSecondBar, kThirdBar };
constexpr double kFull = 100;
constexpr int kOrderMarkers = 4;

constexpr int kRestingZ = 4;
constexpr int kActingZ = 5;
constexpr double kEliteScale = 1.51;
constexpr double kBossScale = 2.14;

constexpr const char* kHalo = "images/effect/boss_fumo/boss_fumo.sam";
/// Where a halo stands under its card once it follows it.
constexpr Vec2 kHaloOffset{0, -110};
constexpr int kHaloZ = -1;
constexpr double kEliteHaloScale = 0.75;
/// Where halos stand in the frame in which they appear.
constexpr Vec2 kEliteHaloStart{0, -210};
constexpr Vec2 kBossHaloStart{0, -240};

constexpr Vec2 kAttackMarkerPosition{32, 33};
constexpr double kAttackMarkerScale = 0.8;
constexpr int kAttackMarkerZ = 10;

} // namespace

// Build the slot while the widget still stands as the layout has it: initialValue restores what is
// read here.
Slot::Slot(engine::Widget& widget, int number)
    : mWidget(widget), mCard(widget.at("card")), mNumber(number),
      mLayoutPosition(widget.position()), mLayoutScale(widget.scaleX(), widget.scaleY()),
      mCardPosition(mCard.position()) {}

const SlotRecord& Slot::record() const {
    if (!mRecord)
        fail(format("没有找到%d位置卡牌信息", mNumber));
    return *mRecord;
}

// Points

Vec2 Slot::getImageWorldPos() const {
    // Uses the present positions, so the point moves with the card. A widget 100 wide at x 200
    // with its card at x 50 gives x 200.
    return mWidget.position() + mCard.position() - Vec2(mWidget.size().width / 2, 0);
}

Vec2 Slot::middle() const {
    // For a widget 100 high at scale 1.51 this adds 75.5, where aimPoint adds 50 whatever the
    // scale.
    return getImageWorldPos() + Vec2(0, mWidget.size().height * mWidget.scaleY() / 2);
}

Vec2 Slot::aimPoint() const {
    return mWidget.position() + Vec2(0, mWidget.size().height / 2);
}

Vec2 Slot::getBigSkillPos() const {
    return {mLayoutPosition.x, kScreenCentre.y};
}

// Looks

void Slot::initialValue() {
    // Comes first, since an action still running would go on changing the values set below.
    mWidget.stopAllActionsInTree();
    mWidget.setPosition(mLayoutPosition);
    mWidget.setScale(mLayoutScale.x, mLayoutScale.y);
    mWidget.setRotation(0);
    mWidget.setOpacity(255);
    mWidget.setVisible(true);
    mCard.setPosition(mCardPosition);
    mCard.setOpacity(255);
    mCard.setTint(engine::kWhite);
    setActing(false);
    isRestoration(true);
    removeHalo();
    removeAttackMarker();
}

void Slot::dress() {
    // Fetched before anything changes, so an empty slot throws with its looks untouched.
    const SlotRecord& fighter = record();
    initialValue();
    // Without this, a new fighter's hits with lower serials than the last one shown would be
    // ignored.
    mLastHit = 0;
    for (int bar = 0; bar < std::ssize(kBars); ++bar)
        setBar(bar, kFull);
    mCard.setImage(fighter.image);
    mWidget.at("outline").setImage(global::combatLampstand[fighter.quality]);
    mWidget.at("element").setImage(global::elementIconPath[fighter.elemnt]);

    // These scales replace the layout's own, which initialValue has just set and an ordinary card
    // keeps.
    if (fighter.type == MonsterType::elite) {
        mWidget.setScale(kEliteScale);
        addHalo(kEliteHaloScale, kEliteHaloStart);
    } else if (fighter.type == MonsterType::boss) {
        mWidget.setScale(kBossScale);
        addHalo(1, kBossHaloStart);
    }
}

void Slot::isRestoration(bool shown) {
    for (const char* name : {"lampstand", "element", "hp_line", "hp_case", "outline"})
        mWidget.at(name).setVisible(shown);
}

void Slot::setActing(bool acting) {
    mWidget.setZ(acting ? kActingZ : kRestingZ);
}

void Slot::setOrder(int place) {
    // Only the first marker is ever shown, and only for place 1; place 0 therefore clears the
    // slot.
    for (int marker = 1; marker <= kOrderMarkers; ++marker)
        mWidget.at("time" + std::to_string(marker)).setVisible(marker == 1 && place == 1);
}

// HP

int Slot::hpCount() const {
    // The clamp keeps hpCount() - 1 a valid index into kBars, and an empty slot counts as having
    // one bar.
    return mRecord ? std::clamp(mRecord->hpCount, 1, static_cast<int>(kBars.size())) : 1;
}

void Slot::setBar(int bar, double percent) {
    // Own slots lack the second and third bar, so a missing control is passed over.
    if (engine::Widget* control = mWidget.find(kBars.at(bar)))
        control->setPercent(percent);
}

void Slot::showHp(double percent, int serial) {
    // The actions of a group overlap, so a slow missile can land after a later, quicker blow.
    if (serial < mLastHit)
        return;
    mLastHit = serial;

    // Each case sets only the bars that it names; the others keep what they show, also when a
    // heal has raised the HP past them.
    const auto set = [this](std::initializer_list<std::pair<Bar, double>> bars) {
        for (const auto& [bar, shown] : bars)
            setBar(bar, shown);
    };
    if (getCamp())
        return set({{kFirstBar, percent}});
    // Two bars split at 50: 75 percent shows 50 on the first, 30 percent empties it and shows 60
    // on the second. Three bars split at 66 and 33: 80 percent shows 42 on the first, 50 percent
    // shows 51 on the second, 20 percent shows 60 on the third.
    switch (hpCount()) {
    case 2:
        // dress fills all three bars, so the one that a two-bar card does not use is emptied here.
        if (percent > 50)
            return set({{kThirdBar, 0}, {kFirstBar, (percent - 50) * 2}});
        return set({{kFirstBar, 0}, {kThirdBar, 0}, {kSecondBar, percent * 2}});
    case 3:
        if (percent >= 66)
            return set({{kFirstBar, (percent - 66) * 3}});
        if (percent >= 33)
            return set({{kFirstBar, 0}, {kSecondBar, (percent - 33) * 3}});
        return set({{kFirstBar, 0}, {kSecondBar, 0}, {kThirdBar, percent * 3}});
    default:
        return set({{kFirstBar, percent}, {kSecondBar, 0}, {kThirdBar, 0}});
    }
}

void Slot::isCardDeath() {
    // An earlier bar would not do: a two-bar card at 40 percent has an empty first bar but still
    // stands.
    mWidget.setVisible(mWidget.at<engine::LoadingBar>(kBars.at(hpCount() - 1)).percent() > 0);
}

// Looping marks

void Slot::addHalo(double scale, Vec2 offset) {
    mHalo =
        common_fun::addLoopingEffect(*mWidget.parent(), kHalo, getImageWorldPos() + offset, kHaloZ);
    mHalo->setScale(scale);
}

void Slot::followWithHalo() {
    if (mHalo)
        mHalo->setPosition(getImageWorldPos() + kHaloOffset);
}

void Slot::setHaloVisible(bool visible) {
    if (mHalo)
        mHalo->setVisible(visible);
}

void Slot::addAttackMarker() {
    // Keeps the slot to one marker at a time.
    removeAttackMarker();
    mAttackMarker = common_fun::addLoopingEffect(mWidget.at("outline"), global::AttackOrder.src,
                                                 kAttackMarkerPosition, kAttackMarkerZ);
    mAttackMarker->setScale(kAttackMarkerScale);
}

} // namespace qz::ui_combat
