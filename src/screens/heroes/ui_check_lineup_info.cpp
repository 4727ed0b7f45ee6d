/*
 * Shows a recorded lineup: reset reads the record anew and draws it, a tap on a filled position
 * opens that hero's details, and closing leaves by the state that reset was given or by going
 * back. Positions count from 1 to MaxLineupNum, in the panels' names as in the cards.
 */
#include "screens/heroes/ui_check_lineup_info.h"

#include <cmath>

#include "base/data_mgr.h"
#include "consts/game_set.h"
#include "core/format.h"
#include "interface/layout_mgr.h"
#include "screens/heroes/lineup_card.h"
#include "screens/heroes/ui_hero_info.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiCheckLineupInfo>
    kScreenClass("ui_check_lineup_info.CUiCheckLineupInfo");

std::string cardPanel(int position) {
    return format("lineupinfo.card_%d", position);
}

} // namespace

CUiCheckLineupInfo::CUiCheckLineupInfo(const std::string& layout) : CWidget(layout) {
    onTap("lineupinfo.info.close", &CUiCheckLineupInfo::onlineupCloseBox);
    for (int position = 1; position <= GameSet.MaxLineupNum; ++position)
        onTap(cardPanel(position), &CUiCheckLineupInfo::exchangeCard, position);
}

void CUiCheckLineupInfo::reset(std::string state) {
    mState = std::move(state);
    mLineupInfo = LineupInfoView(data_mgr::get(LineupInfoView::kRecord));
    // Draws from mLineupInfo, so the record has to be read first.
    selectCard();
}

void CUiCheckLineupInfo::selectCard() {
    double power = 0;
    for (int position = 1; position <= GameSet.MaxLineupNum; ++position) {
        const ItemView card = mLineupInfo.cards().at(position);
        drawLineupCard(at(cardPanel(position)), card);
        power += card.fight();
    }
    at("lv_image.lv").setNumber(mLineupInfo.playerLv());
    // The sum is rounded once, at the end: 10.4 and 10.4 show as 21, not as 22.
    at("fight_count").setNumber(std::ceil(power));
}

void CUiCheckLineupInfo::exchangeCard(int position) {
    const ShownCards cards = mLineupInfo.cards();
    if (!cards.at(position))
        return;
    layout_mgr::switchState("hero_info");
    layout_mgr::get<CUiHeroInfo>().onUpdataLineupInfo(cards, position, "check_lineup_info");
}

void CUiCheckLineupInfo::onlineupCloseBox() {
    // These two states are entered again by name; for others the way back is left to layout_mgr.
    if (mState == "athletics_rank" || mState == "athletics")
        layout_mgr::switchState(mState);
    else
        layout_mgr::back();
}

} // namespace qz
