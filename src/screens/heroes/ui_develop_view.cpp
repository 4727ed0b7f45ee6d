/*
 * Shows what a training would change on a card and sends the acceptance. CUiDevelop switches to
 * this screen and then calls onUpdataDevelopViewInfor, which keeps the key, currency and count so
 * that onAccept can repeat them with preview off. While an acceptance waits for its reply,
 * mRequest makes both buttons do nothing. Accepting and giving up both end by showing the card
 * anew on CUiDevelop, which unblocks its buttons; giving up sends nothing to the server.
 */
#include "screens/heroes/ui_develop_view.h"

#include <cmath>

#include "base/log.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "screens/heroes/hero_stage.h"
#include "screens/heroes/ui_develop.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiDevelopView> kScreenClass("ui_develop_view.CUiDevelopView");

constexpr engine::Color kGainColor{0, 255, 0};
constexpr engine::Color kLossColor{255, 0, 0};

} // namespace

CUiDevelopView::CUiDevelopView(const std::string& layout) : CWidget(layout) {
    drawStatIcons(*this);
    onTap("accept", &CUiDevelopView::onAccept);
    onTap("give_up", &CUiDevelopView::onGiveUp);
}

void CUiDevelopView::enter(const std::string&, const std::string&) {
    // An acceptance that was never answered must not leave the buttons dead on the next visit.
    mRequest.release();
}

void CUiDevelopView::onUpdataDevelopViewInfor(const Value& msgData, int id, bool useRmb,
                                              int count) {
    mId = id;
    mUseRmb = useRmb;
    mCount = count;
    mRequest.release();
    const ItemView card = bag(ItemType::Card).at(id);
    if (!card)
        return;

    drawTrainee(*this, card);
    const int attack = msgData["atk"].asInt();
    const int defense = msgData["def"].asInt();
    const int blood = msgData["hp"].asInt();
    drawChange("attack", card.attk(), attack);
    drawChange("defense", card.def(), defense);
    drawChange("blood", card.hp(), blood);

    // Widened to 64 bits before adding, so three large changes cannot overflow an int.
    const std::int64_t sum = std::int64_t{attack} + defense + blood;
    at("potential_count_begin").setNumber(card.hidePoint());
    at("potential_count_minus").setText(format(sum >= 0 ? "-%d" : "%d", sum));
    // The potions of this training have left the bag already.
    at("develop_tools_count").setNumber(static_cast<double>(trainingPotions(card)) + count);
    at("develop_tools_count_minus").setText(format("-%d", count));
}

// The current value is rounded up. A change of 0 counts as a gain and is written as a green "+0".
void CUiDevelopView::drawChange(const std::string& stat, double current, int change) {
    at(stat + "_count_new").setNumber(std::ceil(current));
    Widget& label = at(stat + "_count_add");
    label.setText(format(change >= 0 ? "+%d" : "%d", change));
    label.setColor(change >= 0 ? kGainColor : kLossColor);
}

void CUiDevelopView::onAccept() {
    if (mRequest.engaged())
        return;
    mRequest.engage();
    log::info("向服务器发送确认消息");
    network_mgr::send(
        "CardDevelop",
        Value::table({{"idx", mId}, {"useRmb", mUseRmb}, {"times", mCount}, {"preview", false}}));
}

void CUiDevelopView::onDevelopViewRet() {
    mRequest.release();
    if (!bag(ItemType::Card).at(mId))
        return;
    layout_mgr::switchState("develop");
    layout_mgr::get<CUiDevelop>().onUpdataHeroInfo(mId);
}

void CUiDevelopView::onGiveUp() {
    if (mRequest.engaged())
        return;
    layout_mgr::back();
    layout_mgr::get<CUiDevelop>().onUpdataHeroInfo(mId);
}

} // namespace qz
