/*
 * Offers the skills or the equipment that can go into one slot of a card and requests the change.
 * onUpdateSkilllist or onUpdateEquiplist opens it: begin stores the card and slot and shows the
 * matching list, then the list is filled with bag keys in row order. Row handlers turn an index
 * into a key through mSkilllist or mEquiplist, and both kinds of change end in onSlotChange. mPos
 * decides throughout which of the two lists is in use, so it must be set before filling.
 */
#include "screens/heroes/ui_lineup_info.h"

#include <cmath>

#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/bag_order.h"
#include "screens/heroes/fitting.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiLineupInfo> kScreenClass("ui_lineup_info.CUiLineupInfo");

/// After the first, a tab's number is the SkillElemntType that it lists.
const std::vector<std::string> kTabs{"all", "self", "group", "monomer"};
constexpr int kAllTab = 0;

void drawRowHead(Widget& row, const ItemView& item) {
    const settings::ItemRow& kind = rowOf(item);
    row.at("image").setImage(kind.icon);
    row.at("out_line").setImage(global::EquipqualityPath[kind.quality]);
    drawItemName(row.at("name"), kind);
    row.at("state").setText(wearerText(item));
}

} // namespace

CUiLineupInfo::CUiLineupInfo(const std::string& layout)
    : CWidget(layout), mSkillview(bindList("skill_view", "layouts/lineup_list_slots.json",
                                           kRowSpacing, &CUiLineupInfo::onUpdateSkillinfo)),
      mEquipview(bindList("equip_view", "layouts/lineup_listinfo.json", kRowSpacing,
                          &CUiLineupInfo::onUpdateEquipinfo)),
      mSkillinfor(*this, "Panel"), mEquipinfor(*this, "Panel") {
    onTap("ok", &CUiLineupInfo::onOk);
    onTabs(kTabs, &CUiLineupInfo::onType);
    onRowTap(mSkillview, "icon", &CUiLineupInfo::onSlotInfo);
    // onSlotChange takes a bag key, not a row index, so the row is translated here; onEquipChange
    // does the same for equipment after its level check.
    onRowTap(mSkillview, "change", [this](int index) { onSlotChange(mSkilllist.at(index)); });
    onRowTap(mEquipview, "icon", &CUiLineupInfo::onSlotInfo);
    onRowTap(mEquipview, "change", &CUiLineupInfo::onEquipChange);
}

void CUiLineupInfo::onUpdateSkilllist(int card, CardEquipPos slot) {
    begin(card, slot);
    holdStillWhileGuided(mSkillview, "change");
    selectTab(kTabs, kAllTab);
    onSwitchType(kAllTab);
}

void CUiLineupInfo::onUpdateEquiplist(int card, CardEquipPos slot) {
    begin(card, slot);
    holdStillWhileGuided(mEquipview, "change");
    fillEquipment(true);
}

void CUiLineupInfo::fillEquipment(bool fromTop) {
    // The pieces depend on the slot, so begin has to store mPos before this runs.
    mEquiplist = fitting::equipmentFor(mPos);
    mEquipview.initChildWithDataLength(std::ssize(mEquiplist), fromTop);
}

void CUiLineupInfo::onBagsChanged() {
    // Before the first opening there is no card or slot to list for, so a bag change is ignored.
    // Afterwards the present tab is refilled without jumping to the top.
    if (!mFilled)
        return;
    if (isSkillSlot(mPos))
        onSwitchType(mTab, false);
    else
        fillEquipment(false);
}

void CUiLineupInfo::begin(int card, CardEquipPos slot) {
    mFilled = true;
    mCard_id = card;
    mPos = slot;
    // A popup left open from the previous slot would describe an item that may not be in the new
    // list.
    mSkillinfor.hide();
    mEquipinfor.hide();

    const bool showsSkills = isSkillSlot(slot);
    mSkillview.setVisible(showsSkills);
    at("panel_view.skill").setVisible(showsSkills);
    mEquipview.setVisible(!showsSkills);
    at("panel_view.equip").setVisible(!showsSkills);
}

void CUiLineupInfo::onOk() {
    layout_mgr::back();
}

// The tab handler receives the number alone, and default arguments do not carry over through a
// member pointer, so this passes the call on with a jump to the top.
void CUiLineupInfo::onType(int tab) {
    onSwitchType(tab);
}

void CUiLineupInfo::onSwitchType(int tab, bool fromTop) {
    mTab = tab;
    mSkilllist = bag_order::sortedKeys(
        bag(ItemType::Skill), bag_order::skillChooser, [tab](const ItemView& book) {
            const int scope = toInt(rowOf(book).type);
            // Books with an empty type cell are left out of every tab. Otherwise tab 0 takes them
            // all, and tab 2 takes only those whose type is 2.
            return scope != settings::kEmptyCell && (tab == kAllTab || scope == tab);
        });
    at("empty").setVisible(mSkilllist.empty());
    mSkillview.initChildWithDataLength(std::ssize(mSkilllist), fromTop);
}

void CUiLineupInfo::onUpdateSkillinfo(Widget& row, int index) {
    const ItemView book = bag(ItemType::Skill).at(mSkilllist.at(index));
    // The key list is a snapshot, so a book may have left the bag before its row is drawn; such a
    // row is left as it is.
    if (!book)
        return;
    drawRowHead(row, book);
    const SkillTexts texts = skillTexts(book.typeId(), book.lv(), PercentBy::BuffType);
    row.at("grade").setNumber(book.lv());
    row.at("probality_count").setText(texts.rate);
    row.at("hurt").setText(texts.label);
    row.at("hurt_count").setText(texts.value);
}

void CUiLineupInfo::onUpdateEquipinfo(Widget& row, int index) {
    const ItemView piece = bag(ItemType::Equip).at(mEquiplist.at(index));
    if (!piece)
        return;
    drawRowHead(row, piece);
    row.at("grade").setNumber(rowOf(piece).limitLv);
    row.at("effect").setText(shortAttrLabel(rowOf(piece).equipPoint));
    row.at("attck_s").setNumber(piece.attr());
    row.at("fight").setNumber(std::ceil(piece.speed()));
    drawForge(row.at("forge"), piece.forge());
    // The look alone tells that the card's level is too low; onEquipChange repeats the check and
    // explains the refusal.
    drawButtonLook(row.at("change"), global::ButtonPath, global::SureButtonImage, canWear(piece),
                   "sure_image");
}

/// Of the list that the slot shows.
void CUiLineupInfo::onSlotInfo(int index) {
    // Both lists share this handler, so the index has a meaning only in the list chosen by mPos.
    if (isSkillSlot(mPos)) {
        const ItemView book = bag(ItemType::Skill).at(mSkilllist.at(index));
        mSkillinfor.show(book.typeId(), book.lv(), PercentBy::BuffType);
    } else {
        const ItemView piece = bag(ItemType::Equip).at(mEquiplist.at(index));
        mEquipinfor.show(
            EquipPopup::Facts{piece.typeId(), piece.attr(), piece.speed(), piece.forge()});
    }
}

void CUiLineupInfo::onEquipChange(int index) {
    const int key = mEquiplist.at(index);
    if (canWear(bag(ItemType::Equip).at(key)))
        onSlotChange(key);
    else
        prompt::show("卡牌等级不够，无法进行装备");
}

void CUiLineupInfo::onSlotChange(int item) {
    // Choosing the item that the slot already holds changes nothing, so it just leaves the screen
    // without a request.
    if (bag(ItemType::Card).at(mCard_id).equipInfo().find(mPos) == item)
        layout_mgr::back();
    else
        fitting::request(mCard_id, {mPos, item});
}

bool CUiLineupInfo::canWear(const ItemView& piece) const {
    // The limit itself is enough: a piece with limit 20 fits a card of level 20, but not one of
    // level 19.
    return bag(ItemType::Card).at(mCard_id).lv() >= rowOf(piece).limitLv;
}

} // namespace qz
