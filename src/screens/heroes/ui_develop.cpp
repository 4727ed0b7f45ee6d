/*
 * Trains one card for potions and currency, or resets what training gave it. onUpdataHeroInfo
 * picks the card by bag key and caches its potential and potion counts, which the button look and
 * onDevelop then test. The request goes out with preview set; its reply plays a glow and then
 * hands the proposal to CUiDevelopView, which sends the acceptance. mCanBreak is false all that
 * while and blocks training, washing and leaving. Showing a card again, the request lock's
 * callback or endSignIn turns it back on.
 */
#include "screens/heroes/ui_develop.h"

#include "core/format.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/global.h"
#include "rules/growth.h"
#include "rules/heroes.h"
#include "screens/activities/ui_active.h"
#include "screens/heroes/ui_develop_view.h"
#include "screens/items/bag_list.h"
#include "settings/growth_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiDevelop> kScreenClass("ui_develop.CUiDevelop");

enum Mode { kCommon, kElaborate };
// Indexed by Mode, so the names must stay in the order of the enum: kElaborate is 1 and stands for
// the second tab.
const std::vector<std::string> kModes{"common_develop", "elaborately_develop"};
constexpr std::string_view kTopUpQuestion = "星元不足 %d ,是否前往充值?";

} // namespace

CUiDevelop::CUiDevelop(const std::string& layout) : CWidget(layout), mGlow(*this) {
    drawStatIcons(*this);
    onTabs(kModes, &CUiDevelop::onMode);
    selectTab(kModes, kCommon);
    onTap("develop_panel.develop", &CUiDevelop::onDevelop);
    onTap("wash", &CUiDevelop::onWash);
    onTap("exit", &CUiDevelop::onExit);
}

// Shows the last card again, which also sets mCanBreak, so a proposal that was accepted or given
// up no longer blocks the buttons.
void CUiDevelop::enter(const std::string&, const std::string&) {
    onUpdataHeroInfo(mId);
}

void CUiDevelop::endSignIn() {
    mGlow.stop();
    mCanBreak = true;
}

void CUiDevelop::onUpdataHeroInfo(int id) {
    mId = id;
    mCanBreak = true;
    mPotential = card().hidePoint();
    if (!card())
        return;
    mTools = trainingPotions(card());
    const settings::CardDevelopRow& training = settings::CardDevelop.at(card().typeId());

    drawTrainee(*this, card());
    at("potential_count").setNumber(mPotential);
    at("develop_tools_count").setNumber(mTools);
    at("common_spend_money").setNumber(training.ds.money);
    at("elaborately_spend_rmb").setNumber(training.vip.money);
    drawButtonLook(at("wash"), global::WashButton, global::WashButtonImage,
                   player().rmb() >= GameSet.CarWashPointSpend && isTrained(card()));
    drawTrainButton();
}

void CUiDevelop::drawTrainButton() {
    drawButtonLook(at("develop_panel.develop"), global::ButtonPath, global::DevelopButtonImage,
                   mPotential > 0 && mTools >= kCount && canPay());
}

void CUiDevelop::onMode(int mode) {
    mUseRmb = mode == kElaborate;
    drawTrainButton();
}

void CUiDevelop::onDevelop() {
    // A pending proposal has been paid for already, which must not look like a shortage.
    if (!mCanBreak)
        return;
    // The first shortage found is the one reported: a card with neither potential nor potions gets
    // the hint about potential, not the shop offer.
    if (mPotential <= 0) {
        prompt::show("收集英魂碎片，突破可获得培养所需潜力点!");
    } else if (mTools < kCount) {
        offerItemShop("缺少道具：培养药水！是否前往商城购买?");
    } else if (!canPay() && mUseRmb) {
        offerTopUp(format(kTopUpQuestion, price()));
    } else if (!canPay()) {
        message::confirm("银币不够不能强化,是否试试摇钱树?", this,
                         [] { openActivity(ActiveType::LuckyCharm); });
    } else {
        // Set before sending, so a second tap does nothing until the lock's callback or a fresh
        // show of the card allows it.
        mCanBreak = false;
        mRequest.engage([this] { mCanBreak = true; });
        network_mgr::send(
            "CardDevelop",
            Value::table(
                {{"idx", mId}, {"useRmb", mUseRmb}, {"times", kCount}, {"preview", true}}));
    }
}

void CUiDevelop::onDevelopViewRet(const Value& msgData) {
    mRequest.release();
    // A late proposal may be for a card that is no longer the one shown.
    if (!card() || msgData["idx"].asInt(mId) != mId)
        return;
    // Set once more, because the lock's callback or a fresh show of the same card may have lifted
    // it before this reply came.
    mCanBreak = false;
    // The key and the currency are copied when the glow starts, so a change of tab during it does
    // not alter what the view sends on acceptance.
    mGlow.play(rowOf(card()).image, [msgData, id = mId, useRmb = mUseRmb] {
        if (!bag(ItemType::Card).at(id))
            return; // signed out meanwhile
        layout_mgr::switchState("develop_view");
        layout_mgr::get<CUiDevelopView>().onUpdataDevelopViewInfor(msgData, id, useRmb, kCount);
    });
}

void CUiDevelop::onWash() {
    if (!mCanBreak)
        return;
    if (!isTrained(card())) {
        prompt::show("没有培养消耗潜力值,不用洗炼");
        return;
    }
    if (!canAffordRmb(GameSet.CarWashPointSpend, kTopUpQuestion))
        return;
    const std::string question =
        format("确定花费 %d 星元重置培养属性,洗炼后培养属性将退换成 %d 点潜力值",
               GameSet.CarWashPointSpend, growth::trainedPoints(card()));
    // The key is copied, so the answer applies to the card the question was about, even if mId has
    // changed by then.
    message::confirm(question, this, [id = mId] {
        network_mgr::send("CS_CardWashPoint", Value::table({{"idx", id}, {"id", id}}));
    });
}

void CUiDevelop::onCardWashPointRet(const Value& msgData) {
    prompt::show(format("恭喜获得 %d 潜力点,可以继续培养!", msgData["count"].asInt()));
    onUpdataHeroInfo(msgData["id"].asInt());
}

void CUiDevelop::onExit() {
    if (mCanBreak)
        layout_mgr::switchState("hero_list");
}

ItemView CUiDevelop::card() const {
    return bag(ItemType::Card).at(mId);
}

int CUiDevelop::price() const {
    const settings::CardDevelopRow& training = settings::CardDevelop.at(card().typeId());
    return (mUseRmb ? training.vip : training.ds).money * kCount;
}

bool CUiDevelop::canPay() const {
    return (mUseRmb ? player().rmb() : player().money()) >= price();
}

} // namespace qz
