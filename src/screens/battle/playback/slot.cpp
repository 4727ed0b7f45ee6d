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
constexpr double kFull = 100;
constexpr int kOrderMarkers = 4;

constexpr int kRestingZ = 4;
constexpr int kActingZ = 5;
constexpr double kEliteScale = 1.51;
constexpr double kBossScale = 2.14;

constexpr const char* kHalo = "images/effect/boss_fumo/boss_fumo.sam";
constexpr Vec2 kHaloOffset{0, -110};
constexpr int kHaloZ = -1;
constexpr double kEliteHaloScale = 0.75;

constexpr Vec2 kAttackMarkerPosition{32, 33};
constexpr double kAttackMarkerScale = 0.8;
constexpr int kAttackMarkerZ = 10;

} // namespace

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
    return mWidget.position() + mCard.position() - Vec2(mWidget.size().width / 2, 0);
}

Vec2 Slot::middle() const {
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
    const SlotRecord& fighter = record();
    initialValue();
    mLastHit = 0;
    for (int bar = 0; bar < std::ssize(kBars); ++bar)
        setBar(bar, kFull);
    mCard.setImage(fighter.image);
    mWidget.at("outline").setImage(global::combatLampstand[fighter.quality]);
    mWidget.at("element").setImage(global::elementIconPath[fighter.elemnt]);

    if (fighter.type == MonsterType::elite) {
        mWidget.setScale(kEliteScale);
        addHalo(kEliteHaloScale);
    } else if (fighter.type == MonsterType::boss) {
        mWidget.setScale(kBossScale);
        addHalo(1);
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
    for (int marker = 1; marker <= kOrderMarkers; ++marker)
        mWidget.at("time" + std::to_string(marker)).setVisible(marker == 1 && place == 1);
}

// HP

int Slot::hpCount() const {
    return mRecord ? std::clamp(mRecord->hpCount, 1, static_cast<int>(kBars.size())) : 1;
}

void Slot::setBar(int bar, double percent) {
    if (engine::Widget* control = mWidget.find(kBars.at(bar)))
        control->setPercent(percent);
}

void Slot::showHp(double percent, int serial) {
    // The actions of a group overlap, so a slow missile can land after a later, quicker blow.
    if (serial < mLastHit)
        return;
    mLastHit = serial;

    // Two bars break at 50 percent, three at 66 and 33.
    const int count = hpCount();
    const int share = static_cast<int>(kFull) / count;
    for (int bar = 0; bar < std::ssize(kBars); ++bar) {
        const int barsBelow = count - 1 - bar;
        const double held = percent - barsBelow * share;
        const bool untouched = bar > 0 && held >= share;
        setBar(bar, barsBelow < 0 ? 0 : untouched ? kFull : held * count);
    }
}

void Slot::isCardDeath() {
    mWidget.setVisible(mWidget.at<engine::LoadingBar>(kBars.at(hpCount() - 1)).percent() > 0);
}

// Looping marks

void Slot::addHalo(double scale) {
    mHalo = common_fun::addLoopingEffect(*mWidget.parent(), kHalo, {}, kHaloZ);
    mHalo->setScale(scale);
    followWithHalo();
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
    removeAttackMarker();
    mAttackMarker = common_fun::addLoopingEffect(mWidget.at("outline"), global::AttackOrder.src,
                                                 kAttackMarkerPosition, kAttackMarkerZ);
    mAttackMarker->setScale(kAttackMarkerScale);
}

} // namespace qz::ui_combat
