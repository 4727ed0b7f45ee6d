/*
 * Draws the top bar from the player's record. Nothing here watches that record, so onUpdataInfor()
 * has to be called after a change. The bar starts hidden when it is built outside the home state,
 * and a tap on its banner switches to "base_infor".
 */
#include "screens/shell/ui_status.h"

#include <cmath>

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "settings/player_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiStatus> kScreenClass("ui_status.CUiStatus");

} // namespace

CUiStatus::CUiStatus(const std::string& layout) : CWidget(layout) {
    if (layout_mgr::state() != "home")
        setVisible(false);
    onTap("upbanner", [] { layout_mgr::switchState("base_infor"); });
}

void CUiStatus::onUpdataInfor() {
    const PlayerView me = player();
    // Without an icon in the record, the head keeps the image that it has.
    if (me.has(PlayerView::kIcon))
        at("head").setImage(global::playerIcon[me.icon()]);

    const settings::PlayerInfoRow* level = settings::PlayerInfo.find(me.lv());
    // The experience needs the row of this level. Without one, everything below keeps its former
    // text.
    if (!level)
        return;
    at("vip_level").setNumber(me.vip());
    at("name").setText(me.name());
    at("level").setNumber(me.lv());
    // Rounded down, so the bar is not full too early: 199 of 200 gives 99. A requirement of 0
    // gives 0 and avoids a division by zero.
    at("exp_rate").setPercent(level->exp > 0 ? std::floor(100.0 * me.exp() / level->exp) : 0);
    at("exp").setText(format("%d/%d", me.exp(), level->exp));
    // The names of these two labels are crossed: `energy` shows the stamina.
    at("energy").setText(format("%d/%d", me.stamina(), me.maxStamina()));
    at("strengh").setText(format("%d/%d", me.energy(), me.maxEnergy()));
    at("gold").setText(std::to_string(me.rmb()));
    at("money").setText(std::to_string(me.money()));
}

} // namespace qz
