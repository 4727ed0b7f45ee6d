/*
 * Lets the player pick cards and chip stacks from two lists, previews what they would do to the
 * chosen war soul, and sends the choice to the server. Entering refills both lists, clears the
 * selection and computes a first preview; a tap on a row changes the selection and recomputes it.
 * The gauge runs apart from this: `process` moves the shown level and percent towards the preview
 * in small steps. Feeding only sends a request and leaves lists, selection and preview as they
 * are.
 */
#include "screens/items/ui_war_soul_info.h"

#include <cmath>

#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/bag_order.h"
#include "rules/common_fun.h"
#include "rules/heroes.h"
#include "screens/items/ui_war_soul.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiWarSoulInfo> kScreenClass("ui_war_soul_info.CUiWarSoulInfo");

constexpr double kFodderSpacing = 15;
constexpr engine::Vec2 kGaugePosition{0, 8};
/// In percent of the gauge.
constexpr int kGaugeStep = 5;
constexpr int kGaugeFull = 100;
constexpr std::string_view kAtTopText = "战魂等级已达上限";

// The animation is started before it is moved into the mask bar, since `fill` is empty from then
// on.
common_fun::MaskBar& addGauge(Widget& parent) {
    auto fill =
        common_fun::getFlashAnim("images/effect/zhanhun_zhuti_02/zhanhun_zhuti_02.sam", true);
    fill->play(common_fun::kEffectSection);
    auto& gauge = common_fun::getMaskBar("loadui/ui/zhanhuen.png", std::move(fill),
                                         common_fun::MaskBar::Direction::Horizontal, parent);
    gauge.setPosition(kGaugePosition);
    gauge.setSchedule(0);
    return gauge;
}

/// Of the universal chips, only those that stand for `cardId` -1 go first.
bag_order::Rank sortSpirit(const ItemView& stack) {
    const settings::ItemRow& chip = rowOf(stack);
    return bag_order::rank(chip.cardId == -1, chip.quality, stack.count());
}

/// A stack of chips is always fed whole.
int fedCount(ItemType type, const ItemView& item) {
    return type == ItemType::Card ? 1 : item.count();
}

// A chip counts as level 1 and its stack with the full count. An item without a feeding value adds
// 0, so it can be selected without changing the preview.
int pointsOf(ItemType type, const ItemView& item) {
    const int level = type == ItemType::Card ? item.lv() : 1;
    return common_fun::getPlrBuffEatPoint(item.typeId(), level, fedCount(type, item)).value_or(0);
}

} // namespace

CUiWarSoulInfo::CUiWarSoulInfo(const std::string& layout)
    : CWidget(layout), mHeroes(bindFodder(ItemType::Card, "hero_view")),
      mSouls(bindFodder(ItemType::Chip, "soul_view")), mBall(addGauge(at("view"))) {
    onTap("enter", &CUiWarSoulInfo::onFeed);
    onTap("cancel", [] { layout_mgr::switchState("war_soul"); });
}

// The callbacks capture the type and not a `Fodder`, because the member does not exist yet when
// they are made. `fodder(type)` looks it up when a row is drawn or tapped.
CUiWarSoulInfo::Fodder CUiWarSoulInfo::bindFodder(ItemType type, std::string_view placeholder) {
    ListView& list = bindList(
        placeholder, "layouts/war_soul_info_list.json", kFodderSpacing,
        [this, type](Widget& row, int index) { drawFodder(row, fodder(type), index); },
        Direction::Horizontal);
    onRowTap(list, "", &CUiWarSoulInfo::onToggleFodder, type);
    return {type, list};
}

void CUiWarSoulInfo::enter(const std::string&, const std::string&) {
    onUpdataSoulInfo();
}

// Without a chosen war soul nothing may run past the check, as `onUpdataInfo` dereferences
// `soul()`.
void CUiWarSoulInfo::onUpdataSoulInfo() {
    mSoulId = layout_mgr::get<CUiWarSoul>().getSelectId();
    if (!soul())
        return;
    mHeroes.refill(bag_order::sortedKeys(bag(ItemType::Card), bag_order::cardList,
                                         [](const ItemView& card) { return !card.isFit(); }));
    mSouls.refill(bag_order::sortedKeys(bag(ItemType::Chip), sortSpirit));
    at("no_heroes").setVisible(mHeroes.keys.empty());
    at("no_souls").setVisible(mSouls.keys.empty());
    // Relies on the selection that `refill` has just cleared: with 0 points the preview is the
    // stored progress. The gauge then starts at that level, but from 0 percent, and climbs to the
    // real share.
    onUpdataInfo();
    mShownLevel = mPreview.lv;
    mShownPercent = 0;
    mBall.setSchedule(0);
}

// The selection holds row numbers, which would point at other items once the keys change, so it is
// cleared with them. The keys are stored before the list is rebuilt because drawing a row reads
// them.
void CUiWarSoulInfo::Fodder::refill(std::vector<int> newKeys) {
    keys = std::move(newKeys);
    selected.clear();
    list.initChildWithDataLength(std::ssize(keys), true);
}

void CUiWarSoulInfo::drawFodder(Widget& row, const Fodder& from, int index) {
    row.at("pitchon").setVisible(from.selected.contains(index));
    // When the bag no longer has the item, only the selection mark of the row is brought up to
    // date.
    const ItemView record = from.at(index);
    if (!record)
        return;
    const settings::ItemRow& item = rowOf(record);
    const ItemLook look = lookOf(item);
    const bool isChip = from.type == ItemType::Chip;
    row.at("head").setImage(item.icon);
    row.at("outline").setImage(look.frame);
    drawItemName(row.at("name"), item);
    row.at("prop").setVisible(!look.badge.empty());
    if (!look.badge.empty())
        row.at("prop").setImage(look.badge);
    row.at("background").setVisible(isChip && item.cardId > 0);
    row.at("sum").setVisible(isChip);
    row.at("sum").setNumber(record.count());
}

// Starts from the stored progress each time and not from the last preview, so deselecting an item
// needs no subtraction. Items that have left the bag add nothing.
void CUiWarSoulInfo::onUpdataInfo() {
    std::int64_t points = 0;
    for (const Fodder* from : {&mHeroes, &mSouls})
        for (const int index : from->selected)
            if (const ItemView item = from->at(index))
                points += pointsOf(from->type, item);
    mPreview = growth::feedWarSoul(*soul(), storedProgress(mSoulId), points);
    drawWarSoul(at("summary"), *soul(), mPreview);
}

// The flag flips on each call that passes the check, so the gauge moves on every second one.
void CUiWarSoulInfo::process(double) {
    if (!soul() || layout_mgr::state() != "war_soul_info")
        return;
    if (mStepsThisFrame)
        stepGauge();
    mStepsThisFrame = !mStepsThisFrame;
}

// Moves by 5 percent and wraps at the ends of a level. Rising from level 3 to 4, the gauge reaches
// 100, and the next step sets level 4 and 5 percent; falling, it goes from 0 to 95 of the level
// below. The percent thus stays a multiple of 5 from 0 to 100.
void CUiWarSoulInfo::stepGauge() {
    if (mShownLevel < mPreview.lv) {
        if (mShownPercent >= kGaugeFull) {
            mShownPercent = 0;
            ++mShownLevel;
        }
        mShownPercent += kGaugeStep;
    } else if (mShownLevel > mPreview.lv) {
        if (mShownPercent <= 0) {
            mShownPercent = kGaugeFull;
            --mShownLevel;
        }
        mShownPercent -= kGaugeStep;
    } else {
        // The check on `need` avoids a division by zero. The gauge rests once it is less than a
        // step away, or it would swing around the target: 100 of 300 gives 34, and a climb from 0
        // stops at 30.
        const int need = soul()->lvInfo[mPreview.lv].exp;
        const double target =
            need > 0 ? std::ceil(static_cast<double>(mPreview.exp) / need * kGaugeFull) : 0;
        if (std::abs(target - mShownPercent) >= kGaugeStep)
            mShownPercent += target > mShownPercent ? kGaugeStep : -kGaugeStep;
    }
    mBall.setSchedule(mShownPercent);
}

// `erase` returns 0 when the row was not selected, which makes this tap an addition. A full
// preview takes no further item, but deselecting still works. The message appears both when this
// item fills the war soul and when it was full before.
void CUiWarSoulInfo::onToggleFodder(int index, ItemType type) {
    Fodder& from = fodder(type);
    const bool adding = from.selected.erase(index) == 0;
    if (adding && !growth::isFull(*soul(), mPreview))
        from.selected.insert(index);
    onUpdataInfo();
    if (adding && growth::isFull(*soul(), mPreview))
        prompt::show(kAtTopText);
    from.list.refresh();
}

// Items that have left the bag are skipped, so the request can end up empty even with rows
// selected; the player then gets the hint instead.
void CUiWarSoulInfo::onFeed() {
    const Value cards = Value::list();
    for (const Fodder* from : {&mHeroes, &mSouls})
        for (const int index : from->selected)
            if (const ItemView item = from->at(index))
                cards.append(Value::table({{"slotIdx", item.slotIndex()},
                                           {"bagType", from->type},
                                           {"count", fedCount(from->type, item)}}));
    if (cards.empty())
        prompt::show("请选取英雄或者英魂来提升战魂等级！");
    else
        network_mgr::send("CS_PlayerBufferLvUp",
                          Value::table({{"skillId", mSoulId}, {"cards", cards}}));
}

const settings::PlayerBufferRow* CUiWarSoulInfo::soul() const {
    return settings::PlayerBuffer.find(mSoulId);
}

} // namespace qz
