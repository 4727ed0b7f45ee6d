/*
 * Runs a money tree that is used by button or by shaking the device. Both ways check the offer and
 * the price, show the use under way and end in sendUse, the button with grade 1 and shaking with a
 * grade taken from the number of shakes. The reply leads through onPromptCome, which shows the
 * prize, to onPromptDisappear, which resets the page and arms the shake window again. mIsEnter and
 * mIsShake keep a second use from starting meanwhile, and setState clears them.
 */
#include "screens/activities/ui_lucky_charm.h"

#include <algorithm>

#include "base/log.h"
#include "base/tick_mgr.h"
#include "consts/game_set.h"
#include "core/format.h"
#include "core/saturating.h"
#include "engine/action.h"
#include "interface/common_fun_display.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "interface/shake.h"
#include "interface/sound.h"
#include "interface/zorder.h"
#include "network/network_mgr.h"
#include "rules/common_fun.h"
#include "rules/global_resources.h"
#include "rules/money_tree.h"
#include "rules/records/player.h"
#include "screens/activities/start_button.h"
#include "settings/system_tables.h"

namespace qz {
namespace {

constexpr double kRearmAfterRefusal = 1;
constexpr double kRearmAfterQuestion = 0.5;
constexpr double kPrizeDelay = 0.5;
constexpr double kPrizeSeconds = 1.5;
constexpr double kWobbleSeconds = 0.05;
constexpr engine::Vec2 kWobble{20, 10};

engine::Animation& addTreeEffect(Widget& tree, const char* path, int z) {
    // The effect is given to the tree's parent, not to the tree, so the tree's wobble doesn't
    // carry it along.
    return common_fun::addLoopingEffect(*tree.parent(), path, tree.size().centre(), z);
}

// The table is keyed by the use's number, from 1: after three uses the next is row 4. Null when
// the table has no such row.
const settings::LuckyCharmMoneyRow* nextUse() {
    return settings::LuckyCharmMoney.find(addSat(player().goodMoneyTimes(), 1));
}

/// Shows a toast when no use is on offer at any price.
bool isUseOnOffer(const char* usedUpText) {
    // Tests the level, then the day's limit, then the table. After a true result nextUse() is not
    // null, and the callers dereference it on that ground.
    if (!passesLevelGate(GameSet.ActivePlayerLv.LuckyCharm, "摇钱树%d级开放，请您尽快提升等级！"))
        return false;
    const int used = player().goodMoneyTimes();
    if (used >= money_tree::usesAllowed(player().vip())) {
        prompt::show(usedUpText);
        return false;
    }
    if (!nextUse()) {
        prompt::show("摇钱树数据错误,请重试!");
        log::error("settings/LuckyCharmMoney.csv里没有配置%d次的摇钱树数据,请核对!", used + 1);
        return false;
    }
    return true;
}

} // namespace

CUiLuckyCharm::CUiLuckyCharm(const std::string& layout)
    : CWidget(layout), mTree(at("tree")), mGetMessagePanel(at("get_message")),
      mPrizePanel(at("prompt")), mSpend(at("desc")), mOpenShake(at("shake_open")),
      mPrizeCount(mPrizePanel.at("prize_count"), {.dir = Direction::Horizontal}),
      mAnimCharm(addTreeEffect(mTree, "images/effect/zhaocaiyaoqian/zhaocaiyaoqian.sam",
                               zorder::EffectLayer0)) {
    addTreeEffect(mTree, "images/effect/zhaocaishanguang/zhaocaishanguang.sam",
                  zorder::EffectLayer1);
    markStartButton(*this);
    mPrizeCount.setDefalutFontName("微软雅黑");
    mPrizeCount.setDefalutFontSize(20);
    mPrizeCount.setDefalutFontColor(engine::kWhite);
    onTap("use", &CUiLuckyCharm::onUseLuckyCharm);
    onToggle(mOpenShake, &CUiLuckyCharm::onSetShakeOpen);
    setState();
}

void CUiLuckyCharm::enter(const std::string&, const std::string&) {
    // Must be set before armShake, which does nothing while the page isn't chosen.
    mIsChosen = true;
    setState();
    armShake();
}

void CUiLuckyCharm::leave(const std::string&, const std::string&) {
    mIsChosen = false;
    shake::closeShake(this);
    mPrizePanel.setVisible(false);
    // Drops the page's delayed steps, such as a pending send or prize. Flags they would have
    // cleared stay set until enter calls setState.
    tick_mgr::unregister(this);
}

void CUiLuckyCharm::setState() {
    mPrizePanel.setVisible(false);
    mGetMessagePanel.setVisible(false);
    mSpend.setVisible(true);
    mIsEnter = mIsShake = mIsSendMsg = false;
    mOpenShake.setTouchEnabled(true);
    // The wobble repeats forever and would move the tree away again, so it stops before the
    // position is restored.
    mTree.stopAllActions();
    mTree.setPosition(0, 0);
    mAnimCharm.setVisible(false);

    const int used = player().goodMoneyTimes();
    mSpend.at("spend").setNumber(nextUse() ? nextUse()->rmb : 0);
    // With 3 free uses and 5 used the difference is -2, which shows as 0.
    mSpend.at("free_count").setNumber(std::max(subSat(GameSet.FreeGoodMoneyTimes, used), 0));
    mSpend.at("last_count").setNumber(subSat(money_tree::usesAllowed(player().vip()), used));
}

void CUiLuckyCharm::showUseUnderWay() {
    // The shake switch stays locked until the reply, so that it can't close or reopen a window in
    // the middle of a use.
    mOpenShake.setTouchEnabled(false);
    mAnimCharm.setVisible(true);
    mAnimCharm.play(common_fun::kEffectSection, engine::Animation::Playback::Loop);
    sound::playEffect(global::SoundEffect.lucky_charm);
    mGetMessagePanel.setVisible(true);
}

void CUiLuckyCharm::onUseLuckyCharmRet(const Value& msgData) {
    mOpenShake.setTouchEnabled(true);
    tick_mgr::after(kPrizeDelay, this, &CUiLuckyCharm::onPromptCome, msgData["count"].asNumber());
}

void CUiLuckyCharm::onPromptCome(double count) {
    mAnimCharm.setVisible(false);
    mTree.setPosition(0, 0);
    mPrizePanel.setVisible(true);
    mSpend.setVisible(false);

    // The player update has counted this use already. Until it does, all silver shows as base.
    const PlayerView me = player();
    // Looks up the use just made, so it takes the count itself, where nextUse adds one.
    const auto* row = settings::LuckyCharmMoney.find(me.goodMoneyTimes());
    const int total = common_fun::roundUp(count);
    const int base = row ? money_tree::silverFor(row->income[1].money, me.vip(), me.lv()) : total;
    // Shows the base in white and the rest in green: a total of 130 on a base of 100 reads 100 +
    // 30. Subtracting as doubles keeps the difference from overflowing an int.
    mPrizeCount.setRTFString(format("</{color:255,255,255,255} %d/> + </{color:0,255,0,255} %d/>",
                                    base, static_cast<double>(total) - base));
    tick_mgr::after(kPrizeSeconds, this, &CUiLuckyCharm::onPromptDisappear);
}

void CUiLuckyCharm::onPromptDisappear() {
    // Comes first, because process ignores shakes while a flag of the last use is still set.
    setState();
    armShake();
}

// A use by button

void CUiLuckyCharm::onUseLuckyCharm() {
    // The order matters: nextUse() may be read once isUseOnOffer has passed. The flags come last,
    // so a tap during a use can still bring up a toast but starts nothing.
    if (!isUseOnOffer("今天次数已用完哦！成为VIP可获得更多次数!") ||
        !canAffordRmb(nextUse()->rmb, "星元不足 %d ,是否商城充值?") || mIsEnter || mIsShake)
        return;
    mIsEnter = true;
    showUseUnderWay();
    // The button waits as long as a shake window lasts before it sends.
    tick_mgr::after(GameSet.GoodMoneyTimeBar, this, &CUiLuckyCharm::onSendMessage);
}

void CUiLuckyCharm::onSendMessage() {
    mGetMessagePanel.setVisible(false);
    sendUse(1);
}

void CUiLuckyCharm::sendUse(int grade) {
    // A refused use never comes back here: the page waits until the hub enters it again.
    network_mgr::send("CS_UseLuckyCharm", Value::table({{"grade", grade}}));
}

// A use by shaking

void CUiLuckyCharm::process(double nowTick) {
    // Nothing happens until the first shake of an armed window. With a flag set, the later shakes
    // are left for the window to count.
    if (mIsEnter || mIsShake || shake::getCount(this) < 1)
        return;
    shake::Registration& window = *shake::getIsShakeInfo(this);
    // The window's time is counted from this first shake, not from when it was armed.
    window.beginCalculate = true;
    window.registerTime = nowTick;
    // Set before the checks, so that a refusal is shown once and not on each following tick.
    // onOpenShake or setState lifts it.
    mIsShake = true;

    if (!isUseOnOffer("今天次数已用完哦！成为VIP可获得更多次数！")) {
        tick_mgr::after(kRearmAfterRefusal, this, &CUiLuckyCharm::onOpenShake);
    } else if (player().rmb() < nextUse()->rmb) {
        offerTopUpAfterShake(nextUse()->rmb);
    } else {
        // Marks the window as one that may send. A refused window ends in onShakeSendMessage too,
        // but sends nothing.
        mIsSendMsg = true;
        showUseUnderWay();
        // Each pair of moves adds up to zero, so the tree swings about its place until
        // stopAllActions.
        mTree.run(engine::forever(engine::sequence(engine::moveBy(kWobbleSeconds, kWobble),
                                                   engine::moveBy(kWobbleSeconds, -kWobble))));
    }
}

void CUiLuckyCharm::offerTopUpAfterShake(int price) {
    message::show("", format("星元不足 %d ,是否商城充值？", price), "yes+no", this,
                  [this](const std::string& answer) {
                      // The yes branch doesn't arm the window again, since the player goes to the
                      // shop. Coming back, enter resets the page and arms it.
                      if (answer == "yes")
                          layout_mgr::switchState("shop_purchase");
                      else
                          tick_mgr::after(kRearmAfterQuestion, this, &CUiLuckyCharm::onOpenShake);
                  });
}

void CUiLuckyCharm::onShakeSendMessage(int shakes) {
    // The window closes whether or not a use is sent. After a send, the next one is armed when the
    // prize has been shown.
    shake::closeShake(this);
    mGetMessagePanel.setVisible(false);
    mTree.stopAllActions();
    if (mIsSendMsg)
        sendUse(money_tree::gradeFor(shakes));
}

void CUiLuckyCharm::onSetShakeOpen(bool on) {
    mShakeState = on;
    if (on)
        armShake();
    else
        shake::closeShake(this);
}

void CUiLuckyCharm::armShake() {
    // Needs both the switch on and the page open. Callers needn't test either, and a window isn't
    // armed for a hidden page.
    if (!mShakeState || !mIsChosen)
        return;
    shake::shakeSpecifiedTime(GameSet.GoodMoneyTimeBar, this, [this](int shakes) {
        onShakeSendMessage(shakes);
        return false;
    });
}

void CUiLuckyCharm::onOpenShake() {
    // Lowered first, or process would ignore the window armed next.
    mIsShake = false;
    armShake();
}

} // namespace qz
