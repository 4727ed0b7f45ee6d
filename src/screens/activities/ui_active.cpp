/*
 * Keeps a strip of icons and a page view on the same activity, with mChoose as the record of which
 * one that is. A choice arrives through onReSet(), from an icon or from openActivity(), or through
 * onPageEvent() when the player turns the page. Both ways leave the old page, enter the new one
 * and refill the strip. The glows are worked out from the player's record into mNodeActive before
 * a refill, and drawIcon() reads them only from there. process() gives frames to the pages with
 * clocks and tells the meals page which windows are open.
 */
#include "screens/activities/ui_active.h"

#include <algorithm>

#include "base/data_mgr.h"
#include "core/format.h"
#include "engine/animation.h"
#include "engine/widgets/scroll_view.h"
#include "interface/common_fun_display.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "platform/clock.h"
#include "rules/daily_chances.h"
#include "rules/global.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/activities/activity_header.h"
#include "screens/activities/ui_dine_together.h"
#include "screens/activities/ui_listen_oracle.h"
#include "screens/activities/ui_lucky_charm.h"
#include "screens/activities/ui_worm_hole.h"
#include "screens/pvp/ui_conquer.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiActive> kScreenClass("ui_active.CUiActive");

constexpr double kActiveNodeWidth = 106;
constexpr int kIconsInView = 4;

// The glow needs energy as well as the level, so it goes out when the player has none left.
bool canCrossWormHole() {
    return player().lv() >= GameSet.ActivePlayerLv.WormHole && player().energy() > 0;
}

bool canLootSlave() {
    return player().lv() >= global::Slave.LimitLv && daily_chances::canLootSlave();
}

/// Unlike the home screen's badge, the hub's glow wants the level known.
bool canShakeMoneyTree() {
    return player().has(PlayerView::kLv) && daily_chances::canShakeMoneyTree();
}

// The test against begin has to come first: outside the window holds() alone can't tell an hour
// that is too early from one that is too late. What is neither early nor held counts as Pass.
EatState stateOf(const global::HourWindow& window, int hour) {
    if (hour < window.begin)
        return EatState::NotReach;
    return window.holds(hour) ? EatState::Reach : EatState::Pass;
}

} // namespace

CUiActive::CUiActive(const std::string& layout)
    : CWidget(layout),
      mListView(bindList("list_view", activity_header::kIconLayout, activity_header::kIconSpacing,
                         &CUiActive::drawIcon, Direction::Horizontal)),
      mPageView(at<engine::PageView>("page_view")) {
    setTouthView(false);
    // The row's index is cast straight to ActiveType, so the strip, the pages and the enum must
    // share one order.
    onRowTap(mListView, "image", [](int index) { openActivity(static_cast<ActiveType>(index)); });
    addPages();
    assignWidgetEvent(mPageView, &CUiActive::onPageEvent);
}

// The order of these calls is the order of ActiveType, because returnActive() finds a page by its
// enum value. A new activity needs its page, name and glow at the same place.
void CUiActive::addPages() {
    const auto add = [this](engine::Owned<CWidget> page) {
        // The bare pointer is taken before the move, which leaves `page` empty. The page view owns
        // the page from then on, and mActivePage only refers to it.
        mActivePage.push_back(page.get());
        mPageView.addPage(std::move(page));
    };
    add(engine::make<CUiLuckyCharm>("layouts/lucky_charm.json"));
    add(engine::make<CUiDineTogether>("layouts/dine_together.json"));
    add(engine::make<CUiListenOracle>("layouts/listen_oracle.json"));
    add(engine::make<CUiWormHole>("layouts/worm_hole.json"));
    add(engine::make<CUiConquer>("layouts/conquer.json"));
}

CWidget& CUiActive::returnActive(int position) const {
    // Position 1 is entry 0. Position 0 wraps to a huge index, so at() throws for it as it does
    // for a position past the last page.
    return *mActivePage.at(static_cast<std::size_t>(position - 1));
}

void CUiActive::onReSet(ActiveType page) {
    const int index = toInt(page);
    CWidget& chosen = returnActive(index + 1);
    onSetPageViewVisible(true);
    // Set before showStrip(), which marks and scrolls to the chosen icon, and before the page view
    // moves. A page turn reported on arrival then finds its page already chosen, and onPageEvent()
    // doesn't enter it a second time.
    mChoose = page;
    showStrip();
    // When the page is in view already, nothing is left or scrolled, but enter() below still runs
    // and lets the page refresh itself.
    if (mPageView.currentPage() != index) {
        returnActive(mPageView.currentPage() + 1).leave("", "");
        mPageView.scrollToPage(index);
    }
    chosen.enter("", "");
}

void CUiActive::leave(const std::string&, const std::string&) {
    // Every page is told, not just the chosen one, so a page must bear a leave() without an
    // enter() before it.
    for (CWidget* each : mActivePage)
        each->leave("", "");
}

void CUiActive::endSignIn() {
    for (CWidget* each : mActivePage)
        each->endSignIn();
}

void CUiActive::process(double nowTick) {
    // mLastTime starts at 0, so the first frame with a tick of 1 or more updates the meals at
    // once. After that it happens at most once per whole unit of nowTick.
    if (nowTick - mLastTime >= 1) {
        mLastTime = nowTick;
        updateMealWindows();
    }
    // The meals and the oracle keep no clock of their own.
    for (const ActiveType each :
         {ActiveType::LuckyCharm, ActiveType::WormHole, ActiveType::Conquer})
        returnActive(toInt(each) + 1).process(nowTick);
}

void CUiActive::onSetPageViewVisible(bool visible) {
    mPageView.setVisible(visible);
}

void CUiActive::setTouthView(bool show) {
    at("active.view").setVisible(show);
}

void CUiActive::updataActive() {
    onPlayerInfor();
    mListView.initChildWithDataLength(kActiveCount);
}

void CUiActive::onPlayerInfor() {
    activity_header::drawVitals(at("header"), "lv_count");
    // The entries follow ActiveType. The oracle's is a fixed false, so its icon doesn't glow.
    mNodeActive = {canShakeMoneyTree(), CUiDineTogether::getCanEat(), false, canCrossWormHole(),
                   canLootSlave()};
}

void CUiActive::showStrip() {
    // The glows must be fresh before the list is filled, since filling it is what draws the icons
    // from them.
    onPlayerInfor();
    mListView.initChildWithDataLength(kActiveCount, true);
    // Conquer has index 4: 4 + 1 - 4 = 1, so the strip moves left by one icon, 106 points. The
    // wormhole at index 3 gives 0, and the strip stays where the refill put it.
    if (const int beyondView = toInt(mChoose) + 1 - kIconsInView; beyondView > 0)
        mListView.moveChildren(-kActiveNodeWidth * beyondView);
}

void CUiActive::drawIcon(Widget& slot, int index) {
    static constexpr std::array kNames{"摇钱树", "聚餐", "神谕", "虫洞", "征服"};
    const auto entry = static_cast<std::size_t>(index);
    Widget& icon = slot.at("image");
    // The icon table counts from 1, while the names and glows count from 0.
    icon.setImage(global::activityIcon[index + 1]);
    slot.at("name").setText(kNames.at(entry));
    activity_header::drawMarks(icon, mNodeActive.at(entry), index == toInt(mChoose),
                               zorder::EffectLayer0);
}

void CUiActive::updateMealWindows() {
    auto& meals = page<CUiDineTogether>(ActiveType::DineTogether);
    // With both timed meals used up the hour no longer matters, and both windows are reported as
    // over.
    if (player().noonTimeDine() <= 0 && player().afterNoonTimeDine() <= 0) {
        meals.onReSet(EatState::Pass, EatState::Pass);
        return;
    }
    const int hour = platform::clock::localTime().hour;
    meals.onReSet(stateOf(GameSet.DineTime.noonTime, hour),
                  stateOf(GameSet.DineTime.nightTime, hour));
}

void CUiActive::onPageEvent(Widget&, WidgetEvent event) {
    const int shown = mPageView.currentPage();
    // A turn that ends on the chosen page is ignored, whether the player let it slip back or
    // onReSet() caused it.
    if (event != WidgetEvent::PageTurning || shown == toInt(mChoose))
        return;
    // mChoose still names the old page here, so this has to happen before it is overwritten below.
    returnActive(toInt(mChoose) + 1).leave("", "");
    returnActive(shown + 1).enter("", "");
    mChoose = static_cast<ActiveType>(shown);
    showStrip();
}

void CUiActive::onUseLuckyCharmRet(const Value& msgData) {
    page<CUiLuckyCharm>(ActiveType::LuckyCharm).onUseLuckyCharmRet(msgData);
}

void CUiActive::onUpdataListenNodeInfor() {
    page<CUiListenOracle>(ActiveType::Liseten).onUpdataListenNodeInfor();
}

void CUiActive::onWormholesBeginRet(const Value& msgData) {
    page<CUiWormHole>(ActiveType::WormHole).onWormholesBeginRet(msgData);
}

void CUiActive::onWormholesEndRet(const Value& msgData) {
    page<CUiWormHole>(ActiveType::WormHole).onWormholesEndRet(msgData);
}

void CUiActive::onEatRet(const Value& msgData) {
    page<CUiDineTogether>(ActiveType::DineTogether).onEatRet(msgData);
    // The meal may have been the last one on offer, so the glow is worked out again and the strip
    // redrawn.
    updataActive();
}

void openActivity(ActiveType page) {
    // The switch comes first: a leave() of the hub set off by it would otherwise reach the page
    // that had just been entered.
    layout_mgr::switchState("active");
    layout_mgr::get<CUiActive>().onReSet(page);
}

} // namespace qz
