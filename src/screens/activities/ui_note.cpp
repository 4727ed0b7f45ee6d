/*
 * Draws a month's sign-in calendar and sends the player's signs, make-up signs and gift-box
 * openings to the server. enter() clones the player's record into mNoteInfo, and the marks are
 * drawn from that copy. An action sends its request first; once the send succeeds it marks the
 * copy and calls keepMarks(), which stores the copy as the player's record and redraws. InitNote()
 * lays out the month's cells and onUpdataNote() fills in the marks, so a new day, month or player
 * needs both, in that order.
 */
#include "screens/activities/ui_note.h"

#include "core/format.h"
#include "engine/widgets/layout_loader.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/records/player.h"
#include "rules/sign_in.h"
#include "screens/items/bag_list.h"
#include "screens/store/ui_shop.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiNote> kScreenClass("ui_note.CUiNote");

using global::SignDay;

// Six weeks of seven: a month of 31 days whose 1st falls in cell 7 ends in cell 37.
constexpr int kCells = 42;
constexpr engine::Vec2 kHintPosition{505, 737};

const global::TwoLooks kButtonSkin{"loadui/widgets/botton_02.png", "loadui/widgets/botton_02g.png"};
const global::TwoLooks kSignCaption{"loadui/widgets/words_sign03.png",
                                    "loadui/widgets/words_sign03g.png"};
const global::TwoLooks kMakeUpCaption{"loadui/widgets/words_sign02.png",
                                      "loadui/widgets/words_sign02g.png"};
constexpr const char* kClosedBox = "images/tools/a/tools_a_15009.png";
constexpr const char* kOpenBox = "loadui/images/images_icon_02.png";
constexpr int kBoxQuality = 5;

int today() {
    return platform::clock::localTime().day;
}

// Numbers months without a break across years, so that one comparison covers both: December 2023
// gives 24288 and January 2024 gives 24289.
int monthOf(const platform::clock::LocalTime& time) {
    return time.year * 12 + time.month;
}

// The layout names a box's widget after its number of days, not its index. The same name with
// "_line" or "_noTouch" added leads to its other parts.
std::string boxName(int box) {
    return format("prop_%d", box * sign_in::kDaysPerBox);
}

void drawButton(Widget& button, const global::TwoLooks& caption, bool enabled) {
    button.setTouchEnabled(enabled);
    drawButtonLook(button, kButtonSkin, caption, enabled, "font");
}

void showBoxContents(int box, int times) {
    const global::Reward reward = sign_in::multiplied(SignDay.SignPrize.at(box), times);
    gift_bag::GiftList items;
    for (const auto& [id, count] : reward.items)
        items.push_back({id, count});
    // The currencies go in before the filter, so that it covers them too.
    gift_bag::show(
        gift_bag::withoutEmpty(gift_bag::withCurrencies(items, reward.money, reward.rmb)),
        global::giftFont.signGift[box]);
}

} // namespace

CUiNote::CUiNote(const std::string& layout)
    : CWidget(layout),
      mMessageBox(
          at("note_panel").adopt(engine::loadLayout("layouts/note_mend.json"), zorder::Notify)),
      mSignButHint(common_fun::addLoopingEffect(
          root(), "images/effect/zhuti_tishiguang/zhuti_tishiguang.sam", kHintPosition,
          zorder::EffectLayer0)) {
    onTap("head.note", &CUiNote::onNote);
    onTap("add_note", &CUiNote::onAddNote);
    for (int box = 1; box <= SignDay.SignPrize.last(); ++box)
        onTap(boxName(box), &CUiNote::onProp, box);
    onTap("note_mend.minus_days", &CUiNote::onMendDays, -1);
    onTap("note_mend.add_days", &CUiNote::onMendDays, 1);
    onTap("note_mend.enter", &CUiNote::onEnterMend);
    onTap("note_mend.top_up", &CUiNote::onTop_up);
    onTap("note_mend.exit", &CUiNote::onCloseMsgBox);
    onCloseMsgBox();
    InitNote();
}

void CUiNote::enter(const std::string&, const std::string&) {
    const SignInfoView signs = player().signInfo();
    // Cloned, so that marks set on this screen reach the player's record only through keepMarks().
    // Without a record an empty table stands in, with no day signed.
    mNoteInfo = SignInfoView(signs ? signs.value().clone() : Value::table());
    const platform::clock::LocalTime now = platform::clock::localTime();
    mMonthDays = sign_in::monthLength(now.year, now.month);
    if (now.day != mNowDay || monthOf(now) != mNowMonth || player().id() != mPlayerId)
        InitNote();
    onUpdataNote();
}

void CUiNote::clear() {
    mNoteDays = 1;
    mNowDay = 0;
    mNowMonth = 0;
    mPlayerId = 0;
    mMonthDays = 0;
    mFirstCell = 1;
    mNoteInfo = SignInfoView(Value::table());
    // Sets the day, month, player and grid fields anew, so only the make-up count and the marks
    // stay cleared. The next enter() draws the marks again.
    InitNote();
}

void CUiNote::InitNote() {
    const platform::clock::LocalTime now = platform::clock::localTime();
    at("year").setNumber(now.year);
    at("month").setNumber(now.month);
    at("day").setNumber(now.day);
    at("tips").setText(SignDay.DayPrize.tips);
    mNowDay = now.day;
    mNowMonth = monthOf(now);
    mPlayerId = player().id();

    const auto first = platform::clock::toUnixTime({.year = now.year, .month = now.month});
    mFirstCell = platform::clock::localTime(first).wday;
    mMonthDays = sign_in::monthLength(now.year, now.month);
    for (int number = 1; number <= kCells; ++number) {
        // Turns a cell into its day: with the 1st in cell 4, cell 4 gives 1, cell 34 gives 31, and
        // cell 3 gives 0 and is hidden.
        const int day = number - mFirstCell + 1;
        Widget& cell = at(format("cell_%d", number));
        cell.setVisible(day >= 1 && day <= mMonthDays);
        cell.at(format("day_%d_icon", number)).setVisible(false);
    }
}

void CUiNote::onUpdataNote() {
    const FlagMap signedDays = mNoteInfo.signDay();
    const bool canSign = !signedDays.get(today());
    drawButton(at("head.note"), kSignCaption, canSign);
    mSignButHint.setVisible(canSign);
    drawButton(at("add_note"), kMakeUpCaption, missedDayCount() > 0);
    at("note_count").setNumber(signedDays.count());

    for (int number = 1; number <= kCells; ++number) {
        // Cells outside the month get numbers such as 0 or 32 here too, but InitNote() has hidden
        // them.
        const int day = number - mFirstCell + 1;
        Widget& cell = at(format("cell_%d", number));
        Widget& label = cell.at(format("day_%d", number));
        label.setNumber(day);
        label.setVisible(!signedDays.get(day));
        cell.at(format("day_%d_icon", number)).setVisible(signedDays.get(day));
    }
    for (int box = 1; box <= SignDay.SignPrize.last(); ++box)
        drawBox(box);
}

void CUiNote::drawBox(int box) {
    const std::string name = boxName(box);
    Widget& button = at(name);
    button.at("icon").setImage(mNoteInfo.signBox().get(box) ? kOpenBox : kClosedBox);
    button.at(name + "_line").setImage(global::qualityPath[kBoxQuality]);
    const int vip = player().vip();
    button.at("times").setVisible(vip > 0);
    button.at("times.sum").setNumber(SignDay.timesFor(vip));
    at(name + "_noTouch").setVisible(!sign_in::canOpenBox(mNoteInfo, box));
}

void CUiNote::drawMendBox() {
    at("note_days_count").setNumber(mNoteDays);
    at("money_count").setNumber(sign_in::makeUpPrice(mNoteInfo, mNoteDays));
}

int CUiNote::missedDayCount() const {
    return static_cast<int>(sign_in::missedDays(mNoteInfo, today()).size());
}

void CUiNote::keepMarks() {
    player().ensure().set(PlayerView::kSignInfo, mNoteInfo.value());
    onUpdataNote();
}

void CUiNote::onNote() {
    // A failed send leaves the day unmarked and the button on, so the player can try again. After
    // a send that worked, the mark turns the button off through onUpdataNote(), which keeps the
    // day from being signed twice.
    if (!network_mgr::send("CS_SignDay")) {
        prompt::show("服务器断开连接，签到失败");
        return;
    }
    mNoteInfo.signDay().set(today());
    keepMarks();
    prompt::show(sign_in::rewardToast(1, player().vip()));
}

// Opens a box that is ready, and in each case ends by showing its contents. The VIP multiple is
// shown only if the request went out; after a failed send the plain contents appear, as for a box
// that isn't ready.
void CUiNote::onProp(int box) {
    int vip = 0; // a box that is only looked into shows its plain contents
    if (sign_in::canOpenBox(mNoteInfo, box)) {
        if (network_mgr::send("CS_SignPrize", Value::table({{"id", box}}))) {
            mNoteInfo.signBox().set(box);
            keepMarks();
            prompt::show(format("恭喜获得%d天礼包", box * sign_in::kDaysPerBox));
            vip = player().vip();
        } else {
            prompt::show("消息发送失败");
        }
    }
    showBoxContents(box, SignDay.timesFor(vip));
}

void CUiNote::onAddNote() {
    mNoteDays = 1;
    drawMendBox();
    mMessageBox.setVisible(true);
}

void CUiNote::onMendDays(int change) {
    // With 3 days missed the count runs from 1 to 3: a step up from 3 gives the prompt, and a step
    // down from 1 changes nothing.
    if (change > 0 && mNoteDays >= missedDayCount())
        prompt::show("亲，已达签到天数上限");
    else if (mNoteDays + change >= 1)
        mNoteDays += change;
    drawMendBox();
}

void CUiNote::onEnterMend() {
    // The price is worked out from the count as it stands. If it can't be paid, this method leaves
    // the box open and the count as it was.
    if (!canAffordRmb(sign_in::makeUpPrice(mNoteInfo, mNoteDays), "星元不足 %d ,是否前往充值?"))
        return;
    if (!network_mgr::send("CS_SignAdd", Value::table({{"num", mNoteDays}}))) {
        prompt::show("服务器断开连接，补签失败");
        return;
    }
    sign_in::makeUp(mNoteInfo, today(), mNoteDays);
    keepMarks();
    onCloseMsgBox();
}

void CUiNote::onTop_up() {
    CUiShop::switchPanel("purchase");
    onCloseMsgBox();
}

void CUiNote::onCloseMsgBox() {
    mMessageBox.setVisible(false);
}

} // namespace qz
