/*
 * Fills the equipment tab's rows, both for the normal list and for selling, and leads from a row
 * to its details, to strengthening or to the upgrade. The base class asks for the keys and has the
 * rows drawn; taps come back with a row index, which `itemAt` turns into a piece. The look of a
 * row's buttons and the gates behind a tap rest on the same rules, so a button's look agrees with
 * what the tap will do. The tap still checks for itself, and tells the player why it refuses.
 */
#include "screens/items/ui_equip_list.h"

#include <cmath>

#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/bag_order.h"
#include "rules/heroes.h"
#include "screens/items/bag_list.h"
#include "screens/items/smithy.h"
#include "screens/items/ui_equip_strengh.h"
#include "screens/items/ui_equip_up_grade.h"
#include "settings/growth_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiEquipList> kScreenClass("ui_equip_list.CUiEquipList");

void drawPiece(Widget& row, const ItemView& piece) {
    smithy::drawKind(row.at("icon"), row.at("out_line"), row.at("name"), rowOf(piece));
    drawForge(row.at("forge"), piece.forge());
}

// The table of recipes is keyed by the piece that goes in, so a type without an entry is at its
// top tier.
bool hasNextTier(const ItemView& piece) {
    return settings::MakeEquip.contains(piece.typeId());
}

} // namespace

CUiEquipList::CUiEquipList(const std::string& layout)
    : CUiSellingList(layout, ItemType::Equip,
                     {.row = "layouts/equip.json",
                      .sellRow = "layouts/equip_sell_node.json",
                      .hint = "describe_view",
                      .sellHint = "describe_image"}),
      mEquipInfor(*this, "equip_panel", [this] { onEquipInfoClose(); }) {
    onRowTap(mListView, "equip", &CUiEquipList::onEquipInfo);
    onRowTap(mListView, "strengh", &CUiEquipList::onEquipStrengh);
    onRowTap(mListView, "up_grade", &CUiEquipList::onEquipUpGrade);
}

std::vector<int> CUiEquipList::listedKeys() const {
    return bag_order::sortedKeys(bag(ItemType::Equip), bag_order::equipTab);
}

std::vector<int> CUiEquipList::sellableKeys() const {
    // Pieces that are fitted are left out, so that a worn one cannot be picked for sale.
    const auto isFree = [](const ItemView& piece) {
        return piece.fitIndex() == ItemView::kNotFitted;
    };
    return bag_order::sortedKeys(bag(ItemType::Equip), bag_order::equipTab, isFree);
}

void CUiEquipList::onReSet() {
    mEquipInfor.hide();
    // The choice is a row number, not a key, so it must not outlive the list that it was made in.
    mChooseUpGrade = -1;
}

void CUiEquipList::drawRow(Widget& row, const ItemView& piece) {
    const settings::ItemRow& kind = rowOf(piece);
    drawPiece(row, piece);
    row.at("rank_count").setNumber(kind.limitLv);
    row.at("attribute").setText(wideAttrLabel(kind.equipPoint));
    row.at("attribute_count").setNumber(std::ceil(piece.attr()));
    row.at("speed_count").setNumber(std::ceil(piece.speed()));
    row.at("state").setText(wearerText(piece));

    // `canForge` asks for the same obstacle as `passesForgeGate`, which onEquipStrengh consults. A
    // change to one has to reach the other.
    drawButtonLook(row.at("strengh"), global::PurpleButtonPath, global::StrenghButtonImage,
                   smithy::canForge(piece));
    drawButtonLook(row.at("up_grade"), global::ButtonPath, global::UpGradeButtonImage,
                   hasNextTier(piece) && !equipment::outgrowsWearer(bags(), piece));
    // Marks the row from which the upgrade was opened; -1 matches no row.
    row.setImage(row.index() == mChooseUpGrade ? global::RaidChapterPath.Choose
                                               : global::RaidChapterPath.Normal);
}

void CUiEquipList::drawSellRow(Widget& row, const ItemView& piece) {
    const settings::ItemRow& kind = rowOf(piece);
    drawPiece(row, piece);
    row.at("grade_s").setNumber(kind.limitLv);
    row.at("attack").setText(shortAttrLabel(kind.equipPoint));
    row.at("attck_s").setNumber(std::ceil(piece.attr()));
}

void CUiEquipList::onEquipInfo(int index) {
    if (const ItemView piece = itemAt(index)) {
        mEquipInfor.show(piece);
        markSeen(piece, mListView, index);
    }
}

void CUiEquipList::onEquipInfoClose() {
    onUpdataEquipInfor(false);
}

void CUiEquipList::onEquipStrengh(int index) {
    const ItemView piece = itemAt(index);
    // The gate also refuses an empty piece, so the slot index below is read from a real one.
    if (!smithy::passesForgeGate(piece))
        return;
    layout_mgr::switchState("equip_strengh");
    // The strengthening screen takes the slot index of the piece, whereas the upgrade screen below
    // takes the row in this list. The two are not interchangeable.
    layout_mgr::get<CUiEquipStrengh>().onSetEquipStrenghShow(piece.slotIndex());
}

void CUiEquipList::onEquipUpGrade(int index) {
    const ItemView piece = itemAt(index);
    // The top tier is tested first, so such a piece gets this message even if its wearer's level
    // would also stand in the way.
    if (!hasNextTier(piece)) {
        prompt::show("装备到了顶级，期待新版本吧！");
    } else if (smithy::passesWearerGate(piece)) {
        mChooseUpGrade = index;
        layout_mgr::switchState("equip_up_grade");
        layout_mgr::get<CUiEquipUpGrade>().onUpdataEuqipUpGradeInfo(index);
    }
}

} // namespace qz
