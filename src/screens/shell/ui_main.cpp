/*
 * Drives the main bar: its buttons, the badge on the bag, a periodic trim of the engine's caches
 * and the marquee. setMarquee queues each line under its level; process starts one when none is
 * scrolling, and onPassEnded counts its passes and drops it after the last. The displayed line
 * stays at the front of its queue throughout, so lines may be appended meanwhile, but whoever
 * removes the front must also call stopLine, as endSignIn does.
 */
#include "screens/shell/ui_main.h"

#include "base/log.h"
#include "engine/action.h"
#include "engine/director.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "rules/global.h"
#include "screens/store/ui_shop.h"

namespace qz {
namespace {

constexpr int NEW_NODE_TAG = 1000;
constexpr engine::Vec2 kBadgePosition{45, 80};
constexpr double kPurgePeriod = 30;

constexpr double kScreenWidth = engine::kDesignSize.width;
constexpr double kMarqueeFontSize = 20;
constexpr double kSlideInSeconds = 2.5;
constexpr double kReadingSeconds = 1.5;
/// The time in which a line scrolls out by the width of the screen.
constexpr double kSecondsPerScreen = 15;
constexpr double kExitMargin = 10;

const layout_mgr::ScreenClass<CUiMain> kScreenClass("ui_main.CUiMain");

} // namespace

CUiMain::CUiMain(const std::string& layout)
    : CWidget(layout), mMarqueeWidget(at("marquee")),
      mMarqueeText(mMarqueeWidget, {.dir = Direction::Horizontal}),
      mMarqueeStart(kScreenWidth / 2, mMarqueeWidget.position().y), mMsg{{ChatLevel::One, {}},
                                                                         {ChatLevel::Two, {}},
                                                                         {ChatLevel::Three, {}}} {
    onTap("bag", &CUiMain::onBag);
    onTap("home", [] { layout_mgr::switchState("home"); });
    onTap("lineup", [] { layout_mgr::switchState("lineup"); });
    onTap("raid", [] { layout_mgr::switchState("explore"); });
    onTap("shop", &CUiMain::onShop);
    onTap("athletics", &CUiMain::onAthletics);

    mMarqueeText.setDefalutFontSize(kMarqueeFontSize);
    mMarqueeText.setDefalutFontColor(engine::kWhite);
    mMarqueeText.view().setClipsToBounds(false);
    mMarqueeText.view().setTouchEnabled(false);
    mMarqueeWidget.setPosition(mMarqueeStart);
}

void CUiMain::process(double nowTick) {
    purgeTextures(nowTick);
    if (!mScrolling)
        pickLine();
}

void CUiMain::endSignIn() {
    // The queues are emptied but their levels stay, because setMarquee refuses a level that mMsg
    // lacks.
    for (auto& [level, queue] : mMsg)
        queue.clear();
    stopLine();
}

void CUiMain::purgeTextures(double nowTick) {
    if (nowTick - mLastPurge < kPurgePeriod)
        return;
    mLastPurge = nowTick;
    engine::Director::current().trimCaches();
}

void CUiMain::setNew(bool isNew) {
    Widget& bag = at("bag");
    // The tag tells whether the badge is there, so repeated calls with true don't stack effects.
    if (!isNew)
        bag.removeChildByTag(NEW_NODE_TAG);
    else if (!bag.childByTag(NEW_NODE_TAG))
        common_fun::addLoopingEffect(bag, "images/effect/new_01/new_01.sam", kBadgePosition,
                                     zorder::EffectLayer3)
            .setTag(NEW_NODE_TAG);
}

engine::Vec2 CUiMain::bagPosition() const {
    return at("bag").worldPosition();
}

void CUiMain::setMarquee(const Value& msg) {
    const auto level = msg["level"].asEnum(ChatLevel::Two);
    const auto queue = mMsg.find(level);
    if (queue == mMsg.end()) {
        log::error("玩家接收到紧急度等级为%d的消息,但在egame中不存在,请检查!", level);
        return;
    }
    // A count of 0 or less still shows the line once.
    queue->second.push_back({msg["msg"].asString(), std::max(msg["count"].asInt(), 1)});
}

void CUiMain::pickLine() {
    // A queue is chosen only between two lines: even an urgent newcomer waits for the current
    // line's last pass.
    for (const auto& [level, queue] : mMsg) {
        if (!queue.empty())
            return scrollLine(level);
    }
}

void CUiMain::scrollLine(ChatLevel level) {
    using namespace engine;
    mScrolling = true;
    mMarqueeText.setRTFString(mMsg.at(level).front().str);

    const double width = mMarqueeText.getContentSize().width;
    const Vec2 leftEdge{-kScreenWidth / 2, mMarqueeStart.y};
    // One pass slides in from the right, rests 1.5 seconds at the left edge, scrolls out, jumps
    // back to the start and is counted; it repeats until stopLine. The scroll's time grows with
    // the text, so that long and short lines move at nearly one speed: a line as wide as two
    // screens takes 30 seconds, half a screen 7.5.
    mMarqueeWidget.run(forever(sequence(
        moveTo(kSlideInSeconds, leftEdge), delay(kReadingSeconds),
        moveTo(width * kSecondsPerScreen / kScreenWidth, leftEdge - Vec2{width + kExitMargin, 0}),
        place(mMarqueeStart), call([this, level] { onPassEnded(level); }))));
}

void CUiMain::onPassEnded(ChatLevel level) {
    auto& queue = mMsg.at(level);
    // A count of 3 becomes 2 after the first pass, and returning leaves the action to repeat.
    if (--queue.front().count > 0)
        return;
    queue.pop_front();
    stopLine();
}

void CUiMain::stopLine() {
    mScrolling = false;
    // Stopped before the position is reset, or the running move would pull the widget away again.
    mMarqueeWidget.stopAllActions();
    mMarqueeWidget.setPosition(mMarqueeStart);
    mMarqueeText.setRTFString("");
}

void CUiMain::onBag() {
    setNew(false);
    layout_mgr::switchState("hero_list");
}

void CUiMain::onShop() {
    layout_mgr::switchState("shop_vip");
    layout_mgr::get<CUiShop>().reset();
}

void CUiMain::onAthletics() {
    if (passesLevelGate(global::Match.LimitLv, "竞技%d级开放，请您尽快提升等级！"))
        layout_mgr::switchState("athletics");
}

} // namespace qz
