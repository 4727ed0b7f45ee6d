/*
 * Runs the sweep of a stage, from choosing it to showing the reward. displayBox() draws a stage at
 * random from the chapter chosen in CUiExplore, onStart() sends it with the wanted count, and
 * raidsReward() later fills the list with the result. Alongside this, process() moves a countdown
 * on by the clock second, fed by the stop time in the player's record. While that time is above
 * zero, displayBox() offers to end the wait for a price instead of opening the box.
 */
#include "screens/campaign/ui_raid.h"

#include <algorithm>

#include "base/log.h"
#include "core/strings.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rules/campaign.h"
#include "rules/global.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "rules/records/prize.h"
#include "screens/campaign/ui_explore.h"
#include "screens/shell/ui_up_grade_tips.h"
#include "settings/item_tables.h"
#include "settings/scene_tables.h"

namespace qz {
namespace {

using settings::ItemRow;

const layout_mgr::ScreenClass<CUiRaid> kScreenClass("ui_raid.CUiRaid");

constexpr int kPrizeSlots = 5;
constexpr int kRewardSlots = 6;
constexpr int kDotCount = 3;
constexpr int kMinute = 60;
constexpr engine::Vec2 kSelectAnimPoint{145, 75};

/// Null, with a log line, for an id without a row.
const ItemRow* findItem(int typeId) {
    const ItemRow* item = settings::Item.find(typeId);
    if (!item)
        log::error("没有从配置表里找到物品信息 ID = %d", typeId);
    return item;
}

/// Null for an empty position and, with a log line, for a hero who is not in the bag.
const ItemRow* heroAt(int position) {
    // The lineup holds an index into the card bag, not a hero: the index leads to the card, and
    // the card's type id to its settings row.
    const auto slotIndex = player().lineupInfo().find(position);
    if (!slotIndex)
        return nullptr;
    if (const ItemView card = bag(ItemType::Card).at(*slotIndex))
        return findItem(card.typeId());
    log::error("没有在背包里找到上阵的卡牌数据！");
    return nullptr;
}

// Cards and chips are framed by quality. The range test for the others relies on the order of the
// ItemType values from Equip to Prop; a class outside it gets the icon but keeps the frame it had.
void drawItem(Widget& image, Widget& frame, const ItemRow& item) {
    image.setImage(item.icon);
    if (item.itemClass == ItemType::Card || item.itemClass == ItemType::Chip)
        frame.setImage(global::HeroQualityProp[item.quality]);
    else if (item.itemClass >= ItemType::Equip && item.itemClass <= ItemType::Prop)
        frame.setImage(lookOf(item).frame);
    else
        log::info("the class of item don't find");
}

void drawHeroes(Widget& entry, const Value& reward) {
    // Gains are looked up by lineup position, the same number that picks the hero and the pair of
    // widgets, so all three must go on counting alike.
    const RecordMap<ExpGainView> gains(reward["expInfo"]);
    for (int position = 1; position <= GameSet.MaxLineupNum; ++position) {
        const ItemRow* hero = heroAt(position);
        Widget& name = entry.at(format("cardName%d", position));
        Widget& exp = entry.at(format("cardExp%d", position));
        name.setVisible(hero != nullptr);
        exp.setVisible(hero != nullptr);
        if (!hero)
            continue;
        drawItemName(name, *hero);
        exp.setText(format("exp + %d", gains.at(position).exp()));
    }
}

void drawItems(Widget& entry, std::vector<ItemCount> items) {
    // Unknown items are dropped before the slots are filled, so no gap appears and the at() lookup
    // below cannot miss. The list is taken by value for this. Of 8 items with one unknown, 7
    // remain and the first 6 are shown.
    std::erase_if(items, [](const ItemCount& item) { return !findItem(item.id); });
    for (int number = 1; number <= kRewardSlots; ++number) {
        Widget& slot = entry.at(format("item_%d", number));
        slot.setVisible(number <= std::ssize(items));
        if (!slot.isVisible())
            continue;
        const ItemCount& item = items[number - 1];
        drawItem(slot.at("image"), slot.at("out_line"), settings::Item.at(item.id));
        slot.at("text").setText(format("x%d", item.count));
    }
}

} // namespace

CUiRaid::CUiRaid(const std::string& layout)
    : CWidget(layout), mView(bindList("view", "layouts/raid_son.json", -4, &CUiRaid::drawReward)),
      mBox(*this, at("raidBoxView"), "layouts/raid_box.json") {
    onTap("chatname", &CUiRaid::onChangeStage);
    onTap("maxbtn", [this] { at("TextField").setNumber(player().stamina()); });
    onTap("ok", &CUiRaid::onStart);
    onTap("out", &CUiRaid::onCancel);
    onTap("complete", &CUiRaid::onComplete);
    // A sweep may already be running when the screen is built, and its panel then has to be
    // visible from the start.
    at("raid").setVisible(isRanid());
}

void CUiRaid::leave(const std::string&, const std::string&) {
    mSelectAnim.remove();
}

void CUiRaid::process(double) {
    const std::int64_t second = platform::clock::now();
    // The exchange stores the new second and compares the old one in a single step, so countDown()
    // runs at most once per clock second, however many frames fall in it.
    if (std::exchange(mLastSecond, second) != second)
        countDown();
}

bool CUiRaid::isRanid() {
    // The stop time is a number of seconds still to wait, as countDown() copies it straight into
    // mSecondsLeft. It is not a point in time.
    return player().swipeInfo().stopTime() > 0;
}

std::string CUiRaid::timeText() const {
    return at("Panel.time.minutes").text() + ":" + at("Panel.time.second").text();
}

// Drawing

void CUiRaid::displayBox() {
    if (!passesLevelGate(global::Swipe.LimitLv, "扫荡%d级开放，请您尽快提升等级！"))
        return;
    if (isRanid())
        return offerFinish(
            "清除冷却",
            "清除扫荡冷却时间需要%d星元,你确认要清除吗？(VIP等级越高扫荡冷却时间越短哦~)");

    mIds = common_fun::getSwipeIds(player().scene().value(),
                                   layout_mgr::get<CUiExplore>().getSceneId());
    // Removed before the branch, so that neither the empty case nor a second opening leaves an
    // earlier animation behind.
    mSelectAnim.remove();
    if (mIds.empty()) {
        mBox.hide();
        return message::showOpResult(eopr::SwipeNoRaid);
    }

    // Needs the check above: with no ids the upper bound would be -1.
    mRaidId = mIds.at(platform::random::between(0, static_cast<int>(mIds.size()) - 1));
    layout_mgr::show("raid");
    mBox.open();
    at("raid").setVisible(false);
    drawStage();
    mSelectAnim =
        common_fun::addLoopingEffect(at("chatname"), global::selectAnim, kSelectAnimPoint);
}

void CUiRaid::drawStage() {
    const settings::RaidRow& stage = settings::Raid.at(mRaidId);
    mBox.at("raidname").setText(stage.name);
    mBox.at("head").setImage(stage.icon);
    if (stage.ruleType() == RaidRuleType::boss)
        mBox.at("flag").setImage(global::sceneStateImage.Boss);
    else if (stage.ruleType() == RaidRuleType::elite)
        mBox.at("flag").setImage(global::sceneStateImage.Elite);

    const auto& drops = stage.prize.item;
    for (int number = 1; number <= kPrizeSlots; ++number) {
        Widget& slot = mBox.at(format("item.item%d", number));
        // Slots count from 1 and drops from 0. A slot past the end of the list, or one whose item
        // has no row, is hidden.
        const ItemRow* item =
            number <= std::ssize(drops) ? findItem(drops[number - 1].id) : nullptr;
        slot.setVisible(item != nullptr);
        if (item)
            drawItem(slot.at("image"), slot.at("outline"), *item);
    }
}

void CUiRaid::drawTime(const std::string& minutes, const std::string& second) {
    at("Panel.time.minutes").setText(minutes);
    at("Panel.time.second").setText(second);
}

void CUiRaid::countDown() {
    // Read before the record can change below. The last step therefore still counts as running,
    // and the dots disappear one step later.
    const bool wasRunning = isRanid();
    const SwipeInfoView sweep = player().swipeInfo();
    if (!wasRunning)
        mSecondsLeft = 0;
    else if (mSecondsLeft == 0)
        mSecondsLeft = sweep.stopTime();
    else if (--mSecondsLeft == 0)
        sweep.setStopTime(0);

    // Whole minutes and the seconds left over: 125 is shown as 2 and 5.
    drawTime(std::to_string(mSecondsLeft / kMinute), std::to_string(mSecondsLeft % kMinute));
    at("raiding").setVisible(wasRunning);
    if (!wasRunning)
        return;
    for (int dot = 1; dot <= kDotCount; ++dot)
        at(format("raiding.dot%d", dot)).setVisible(dot <= mDots);
    // Runs 1, 2, 3 and back to 1, so one more dot lights up at each step until the row starts
    // again.
    mDots = mDots % kDotCount + 1;
}

void CUiRaid::raidsReward(const Value& msg) {
    // Kept in a member because drawReward() is handed only the entry and reads the reward from
    // here. It must be set before the list is refreshed.
    mReward = msg.clone();
    refreshRewards();
    mView.setVisible(true);
    at("raid").setVisible(true);
    layout_mgr::get<CUiUpGradeTips>().autoInform();
}

void CUiRaid::refreshRewards() {
    // The list has a single entry that holds the whole reward, so giving it a length of 1 again
    // redraws everything.
    mView.initChildWithDataLength(1);
}

/// Without a reward it shows the lineup, and nothing gained.
void CUiRaid::drawReward(Widget& entry, int) {
    const PrizeView prize(mReward["prize"]);
    drawHeroes(entry, mReward);
    entry.at("money").setNumber(static_cast<double>(prize.money()));
    entry.at("exp").setNumber(prize.exp());
    drawItems(entry, prize.items());
    // Without a reward the countdown belongs to a sweep that may still be running, so the time and
    // the dots are left alone.
    if (mReward.isNil())
        return;
    if (!player().swipeInfo().has("stopTime"))
        drawTime("00", "00");
    at("raiding").setVisible(false);
}

// Reacting

void CUiRaid::onChangeStage() {
    // Takes the first id that differs from the current one, so two stages alternate and a single
    // one stays as it is.
    const auto other = std::ranges::find_if(mIds, [this](int id) { return id != mRaidId; });
    if (other == mIds.end())
        return;
    mRaidId = *other;
    drawStage();
}

void CUiRaid::onStart() {
    mBox.hide();
    // Text that is not a number counts as 0, which closes the box and sends nothing. Only a
    // negative count brings up the message.
    const double count = core::parseNumber(at("TextField").text()).value_or(0);
    if (count > 0) {
        network_mgr::send("CS_BeginRaids", Value::table({{"count", count}, {"id", mRaidId}}));
        at("raid").setVisible(true);
    } else if (count < 0) {
        message::show("扫荡！", "你请输入正确的扫荡次数！", "ok");
    }
}

void CUiRaid::onCancel() {
    mBox.hide();
    // Cancelling closes the choice of stage, not a sweep in progress, whose panel has to stay.
    if (!isRanid())
        at("raid").setVisible(false);
    mSelectAnim.remove();
}

void CUiRaid::onComplete() {
    if (isRanid())
        offerFinish("扫荡！", "立即完成需要%d星元");
}

void CUiRaid::offerFinish(std::string_view title, std::string_view question) {
    // The dots make way for the question, and any answer but yes brings them back.
    at("raiding").setVisible(false);
    // Until the countdown's first step, only the record knows the time.
    const int seconds = mSecondsLeft > 0 ? mSecondsLeft : player().swipeInfo().stopTime();
    const std::string content = format(question, common_fun::getSwipeRmb(seconds));
    message::show(title, content, "yes+no", this, [this](const std::string& answer) {
        if (answer != "yes")
            return at("raiding").setVisible(true);
        network_mgr::send("CS_CompletedImmediately");
        // At 0 the next countdown step takes the time from the record again if a stop time is
        // still set there, instead of counting on from the old value.
        mSecondsLeft = 0;
    });
}

} // namespace qz
