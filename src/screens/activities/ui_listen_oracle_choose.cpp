/*
 * Lists the cards that hold no site and sends the one picked to the server. onUpdataHeroList must
 * run at each opening, as it sets the site, clears the choice and rebuilds mAllHero. Rows, mChoose
 * and mAllHero share one index, and onEnter turns it into the slot index that the server expects.
 * The screen stays open until onChangeListenHeroRet returns to the activity page.
 */
#include "screens/activities/ui_listen_oracle_choose.h"

#include <cmath>

#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/bag_order.h"
#include "rules/global_resources.h"
#include "rules/heroes.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "screens/activities/ui_active.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiListenOracleChoose>
    kScreenClass("ui_listen_oracle_choose.CUiListenOracleChoose");

constexpr double kRowSpacing = -4;

// Leaves out heroes on any of the sites, including the one now being filled.
bool isFree(const ItemView& card) {
    return !holdsOracleSite(player(), card.slotIndex());
}

} // namespace

CUiListenOracleChoose::CUiListenOracleChoose(const std::string& layout)
    : CWidget(layout),
      mListViewHero(bindList("list_view", "layouts/listen_oracle_add_hero_node.json", kRowSpacing,
                             &CUiListenOracleChoose::onHeroListEvent)) {
    onRowToggle(mListViewHero, "choose", &CUiListenOracleChoose::onChangeHero);
    onTap("enter_panel", &CUiListenOracleChoose::onEnter);
    onTap("back_panel", openActivity, ActiveType::Liseten);
}

void CUiListenOracleChoose::onUpdataHeroList(int site) {
    mListenSite = site;
    // An index chosen from the previous list would point at another hero in the new one, so it
    // goes before the rows are drawn.
    mChoose.reset();
    mAllHero = bag_order::sortedKeys(bag(ItemType::Card), bag_order::cardList, isFree);
    drawConfirmButton();
    mListViewHero.initChildWithDataLength(static_cast<int>(mAllHero.size()), true);
}

void CUiListenOracleChoose::onHeroListEvent(Widget& row, int index) {
    const ItemView card = bag(ItemType::Card).at(mAllHero.at(static_cast<std::size_t>(index)));
    const settings::ItemRow& hero = rowOf(card);
    row.at("image").setImage(hero.icon);
    row.at("out_line").setImage(global::qualityPathSmall[hero.quality]);
    row.at("elemnt").setImage(global::heroElementSmall[hero.elemnt]);
    row.at("rank_count").setNumber(card.lv());
    drawItemName(row.at("name"), hero);
    row.at("attack_count").setNumber(std::floor(card.fight()));
    drawStars(row, hero.star);
    row.at("state").setVisible(card.isFit());

    // An empty choice equals no index, so without a choice no row is marked.
    const bool chosen = mChoose == index;
    row.setImage(chosen ? global::RaidChapterPath.Choose : global::RaidChapterPath.Normal);
    row.at("choose").setSelected(chosen);
    // The chosen row's toggle is locked, so the player can change the choice to another row but
    // can't untick it.
    row.at("choose").setTouchEnabled(!chosen);
}

void CUiListenOracleChoose::drawConfirmButton() {
    at("enter_panel").setImage(global::ButtonPath.look(mChoose.has_value()));
    at("enter_panel_image").setImage(global::SureButtonImage.look(mChoose.has_value()));
}

void CUiListenOracleChoose::onChangeHero(int index, bool checked) {
    // Unticking is no choice of its own and must not disturb mChoose.
    if (!checked)
        return;
    mChoose = index;
    drawConfirmButton();
    // Redraws the rows, so the one chosen before loses its mark and its toggle works again.
    mListViewHero.refresh();
}

void CUiListenOracleChoose::onEnter() {
    if (!mChoose) {
        prompt::show("还没有选择更换的聆听英雄！");
        return;
    }
    const int slotIndex = mAllHero.at(static_cast<std::size_t>(*mChoose));
    network_mgr::send("CS_ChangeListenHero",
                      Value::table({{"listenId", mListenSite}, {"slotIndex", slotIndex}}));
}

void CUiListenOracleChoose::onChangeListenHeroRet() {
    openActivity(ActiveType::Liseten);
}

} // namespace qz
