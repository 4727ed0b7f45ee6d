/*
 * Turns taps on the cards and the two blessing buttons into requests, and answers a combat reply
 * by spinning the card it names. The other replies only leave a line in the log.
 */
#include "screens/activities/ui_booty.h"

#include <cmath>
#include <numbers>

#include "base/log.h"
#include "consts/egame.h"
#include "core/format.h"
#include "engine/action.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiBooty> kBootyClass("ui_booty.CUiBooty");
const layout_mgr::ScreenClass<CUiGoBooty> kGoBootyClass("ui_go_booty.CUiGoBooty");

constexpr int kChapter = 0;
constexpr int kCardCount = 9;
constexpr double kTurnSeconds = 1;

void turnCard(int grid) {
    network_mgr::send("CS_BootyCombat", Value::table({{"chapter", kChapter}, {"grid", grid}}));
}

void bless(bootyBlessing kind) {
    network_mgr::send("CS_AddBootyBlessing", Value::table({{"blessingType", kind}}));
}

} // namespace

CUiBooty::CUiBooty(const std::string& layout) : CWidget(layout) {
    // The number in the widget's name is also the `grid` of the request, and combatBootyInfo()
    // uses it to find the card again.
    for (int grid = 1; grid <= kCardCount; ++grid)
        onTap(format("lottery_%d", grid), turnCard, grid);
    onTap("Button1", bless, bootyBlessing::ordinary);
    onTap("Button2", bless, bootyBlessing::perfect);
    onTap("examine", layout_mgr::switchState, "active_infinite_recruit");
}

void CUiBooty::blessing(const Value&) {
    log::info("加持了");
}

void CUiBooty::combatBootyInfo(const Value& msgData) {
    log::info("收到攻击目标和翻牌子");
    const int grid = msgData["grid"].asInt();
    // Only grids 1 to 9 have a widget, so another number is dropped before a name is built from
    // it.
    if (grid < 1 || grid > kCardCount)
        return;
    // A camera circling the card once about its upright axis sees its width follow the cosine.
    // A card that is turning already finishes that turn.
    Widget& card = at(format("lottery_%d", grid));
    // This also protects the size: a width read in the middle of a turn would be narrowed or
    // negative, and the card would keep it afterwards.
    if (card.hasRunningActions())
        return;
    const double width = card.scaleX();
    const double height = card.scaleY();
    card.run(engine::tween(kTurnSeconds, [&card, width, height](double progress) {
        // At progress 0.25 the cosine is 0 and the card is edge-on, at 0.5 it is -1 and the card
        // is mirrored, and at 1 the full width is back.
        card.setScale(width * std::cos(2 * std::numbers::pi * progress), height);
    }));
}

void CUiBooty::synchronousBootyInfo(const Value&) {
    log::info("收到同步藏宝进度的消息");
}

CUiGoBooty::CUiGoBooty(const std::string& layout) : CWidget(layout) {
    onTap("go", layout_mgr::switchState, "booty");
}

} // namespace qz
