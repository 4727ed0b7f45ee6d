/*
 * Lets the player pick a card for one lineup position. Init stores the position and sorts the
 * bag's cards into one key set per tab; onSwitchType turns the set of the chosen tab into
 * mHeroList, the ordered vector behind the rows. The row handlers get only an index and find the
 * card's key in that vector, so the vector and the list have to be refilled together. Choosing a
 * card only sends a request: nothing here changes the lineup or leaves the screen.
 */
#include "screens/heroes/ui_lineup_list.h"

#include "base/log.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "rules/bag_order.h"
#include "rules/heroes.h"
#include "rules/lineup.h"
#include "screens/heroes/hero_row.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiLineupList> kScreenClass("ui_lineup_list.CUiLineupList");

/// After the first, a tab's number is the HeroElemntType that it lists.
const std::vector<std::string> kTabs{"all", "att", "def", "hp"};
constexpr int kAllTab = 0;

} // namespace

CUiLineupList::CUiLineupList(const std::string& layout)
    : CWidget(layout), mView(bindList("card_panel", "layouts/lineup_list_change.json", kRowSpacing,
                                      &CUiLineupList::updateData)) {
    onTabs(kTabs, &CUiLineupList::onType);
    onRowTap(mView, "change", &CUiLineupList::onSlotChange);
    onRowTap(mView, "hero", &CUiLineupList::onCheckHero);
    onTap("ok", &CUiLineupList::onBtnClicked);
}

void CUiLineupList::Init(int position, std::string lastState) {
    log::info("初始化");
    mHeroId = position;
    mLastState = std::move(lastState);
    for (std::set<int>& list : mLists)
        list.clear();
    for (const auto& [key, card] : bag(ItemType::Card).entries()) {
        // A card whose type has no settings row gets into no tab. The test stands before rowOf,
        // which is asked for that row.
        if (!settings::Item.contains(card.typeId()))
            continue;
        mLists[kAllTab].insert(card.slotIndex());
        const int element = toInt(rowOf(card).heroType());
        // The first set has the card already, so type 0 adds nothing. With four sets, types 1 to 3
        // go to their own tab; a type of 4 would index past the array, so such a card stays under
        // the first tab only.
        if (element > kAllTab && element < std::ssize(mLists))
            mLists[element].insert(card.slotIndex());
    }
    selectTab(kTabs, kAllTab);
    onSwitchType(kAllTab);
}

void CUiLineupList::onType(int tab) {
    onSwitchType(tab);
}

void CUiLineupList::onSwitchType(int tab) {
    // The guide's state is read only at the moment of this call, so each change of tab sets the
    // rows' buttons afresh.
    holdStillWhileGuided(mView, "change");
    const std::set<int>& list = mLists.at(tab);
    mHeroList = bag_order::sortedKeys(
        bag(ItemType::Card), bag_order::cardList,
        [&list](const ItemView& card) { return list.contains(card.slotIndex()); });
    at("empty").setVisible(mHeroList.empty());
    mView.initChildWithDataLength(std::ssize(mHeroList), true);
}

void CUiLineupList::updateData(Widget& row, int index) {
    // A card that left the bag after the list was built gives an empty view, and its row is not
    // redrawn.
    if (const ItemView card = bag(ItemType::Card).at(mHeroList.at(index)))
        drawHeroRow(row, card, global::HeroQualityProp);
}

void CUiLineupList::onSlotChange(int index) {
    network_mgr::send("FitCard", fitCardMove(mHeroList.at(index), mHeroId));
}

void CUiLineupList::onCheckHero(int index) {
    hero_info::openOwnCard(mHeroList.at(index), false, "lineup_list");
}

// Coming from "hero_info", the button reopens the card that the hero screen is editing, not one of
// this list.
void CUiLineupList::onBtnClicked() {
    if (mLastState == "lineup")
        layout_mgr::switchState("lineup");
    else if (mLastState == "hero_info")
        hero_info::openOwnCard(layout_mgr::get<CUiHeroInfo>().editedCard(), true, "lineup");
}

void lineup_list::open(int position, std::string lastState) {
    layout_mgr::switchState("lineup_list");
    layout_mgr::get<CUiLineupList>().Init(position, std::move(lastState));
}

} // namespace qz
