/*
 * Shows equipment and skill books in grids of five columns, with a tab for each of three kinds.
 * The base class fetches the entries, splits and sorts them, and maps a row and cell to an entry;
 * the derived screens decide an entry's kind, its order and its detail box. On entering, sortKinds
 * fills the lists and onSwitchType picks one, which travels through the derived class's update
 * callback back to showList. Drawing and taps both read the list stored there.
 */
#include "screens/activities/ui_ach_item_icon.h"

#include <algorithm>
#include <tuple>

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "rules/global_resources.h"
#include "screens/items/bag_list.h"
#include "settings/skill_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiAchEquipIcon> kEquipClass("ui_ach_equip_icon.CUiAchEquipIcon");
const layout_mgr::ScreenClass<CUiAchSkillIcon> kSkillClass("ui_ach_skill_icon.CUiAchSkillIcon");

using settings::ItemRow;

constexpr int kColumns = 5;

// Skill books of equal quality are ranked by this value, taken from the skill under key 1 of the
// book's info.
int firstLevelValue(const ItemRow& book) {
    return settings::Skill.at(book.info.at(1).skillId).buffVal;
}

} // namespace

// Only binds handlers. The sorting waits for enter, because kindOf and comesBefore belong to the
// derived class, which does not exist yet at this point.
HandbookGrid::HandbookGrid(const std::string& layout, ItemType itemClass,
                           std::vector<std::string> kindButtons, ListUpdate listUpdate)
    : CWidget(layout), mItemClass(itemClass), mKindButtons(std::move(kindButtons)),
      mListUpdate(std::move(listUpdate)),
      mListView(bindList("list_view", "layouts/icon_list.json", kRowSpacing,
                         &HandbookGrid::onIconListEvent)) {
    for (int cell = 1; cell <= kColumns; ++cell)
        onRowTap(mListView, format("face_%d", cell), &HandbookGrid::onTitleFaceInfo, cell);
    for (int tab = 0; tab < std::ssize(mKindButtons); ++tab)
        onTap(mKindButtons[static_cast<std::size_t>(tab)], &HandbookGrid::onType, tab);
}

void HandbookGrid::sortKinds() {
    // enter runs this on each visit, so without the clearing the entries would pile up.
    for (Entries& kind : mKinds)
        kind.clear();
    for (const ItemRow* entry : layout_mgr::get<CUiTitle>().entries(mItemClass)) {
        const int kind = kindOf(*entry);
        // Kinds count from 1 and the array from 0. An entry whose kind has no button is left out
        // of the grid.
        if (kind >= 1 && kind <= std::ssize(mKinds))
            mKinds[static_cast<std::size_t>(kind - 1)].push_back(entry);
    }
    for (Entries& kind : mKinds)
        std::ranges::stable_sort(
            kind, [this](const ItemRow* a, const ItemRow* b) { return comesBefore(*a, *b); });
}

const ItemRow* HandbookGrid::entryAt(int index, int cell) const {
    // Rows count from 0 and cells from 1: row 2, cell 3 is place 2 * 5 + 3 - 1 = 12.
    const auto place = static_cast<std::size_t>(index * kColumns + cell - 1);
    return place < mShown.size() ? mShown[place] : nullptr;
}

// The list stores the index on the slot, and asks only for rows that it has.
void HandbookGrid::onIconListEvent(Widget& slot, int) {
    onIconInfo(slot);
}

void HandbookGrid::onIconInfo(Widget& slot) {
    for (int cell = 1; cell <= kColumns; ++cell) {
        const ItemRow* entry = entryAt(slot.index(), cell);
        // The last row may be partly filled, and its remaining faces are hidden.
        slot.at(format("face_%d", cell)).setVisible(entry != nullptr);
        if (entry)
            layout_mgr::get<CUiTitle>().drawCell(slot, cell, *entry);
    }
}

void HandbookGrid::onType(int tab) {
    onSwitchType(tab);
}

// The tab indexes both the buttons and mKinds, so the order of the button names given to the
// constructor must match the kinds 1, 2 and 3.
void HandbookGrid::onSwitchType(int tab) {
    selectTab(mKindButtons, tab);
    mListUpdate(mKinds.at(static_cast<std::size_t>(tab)));
}

void HandbookGrid::showList(const Entries& list) {
    // Stored before the list is set up, since the rows draw from mShown.
    mShown = list;
    // Rounds up: 11 entries need (11 + 4) / 5 = 3 rows, and an empty list gives 0.
    const int rows = (static_cast<int>(mShown.size()) + kColumns - 1) / kColumns;
    mListView.initChildWithDataLength(rows, true);
}

void HandbookGrid::onTitleFaceInfo(int index, int cell) {
    if (const ItemRow* entry = entryAt(index, cell))
        showDetail(*entry);
}

// Called from the derived constructors, not the base one: popup() is pure virtual there and the
// popup itself is built later.
void HandbookGrid::dressPopup() {
    popup().at("enter_image").setImage(global::SureButtonImage.Normal);
}

void HandbookGrid::onIconinfoClose() {
    popup().hide();
}

// Equipment

CUiAchEquipIcon::CUiAchEquipIcon(const std::string& layout)
    : HandbookGrid(layout, ItemType::Equip, {"kinds.weapon", "kinds.equip", "kinds.charm"},
                   [this](const Entries& list) { onEquipListUpdate(list); }),
      mPopup(*this, "view", [this] { onIconinfoClose(); }) {
    dressPopup();
}

void CUiAchEquipIcon::enter(const std::string&, const std::string&) {
    onEquipSkillInit();
}

void CUiAchEquipIcon::onEquipSkillInit() {
    // Has to precede the switch, which hands on the lists filled here.
    sortKinds();
    onSwitchType(0);
}

void CUiAchEquipIcon::onEquipListUpdate(const Entries& list) {
    showList(list);
}

// The values 1, 2 and 3 fall to the weapon, equip and charm buttons in that order.
int CUiAchEquipIcon::kindOf(const ItemRow& entry) const {
    return toInt(entry.equipPoint);
}

bool CUiAchEquipIcon::comesBefore(const ItemRow& a, const ItemRow& b) const {
    // Compares as a tuple, highest first: limitLv matters only between equal qualities, and attr
    // only when both are equal.
    return std::tie(a.quality, a.limitLv, a.attr) > std::tie(b.quality, b.limitLv, b.attr);
}

// The handbook tells what a piece is, not how a worn one fares: no speed, no strengthening, and the
// frame of the grid.
void CUiAchEquipIcon::showDetail(const ItemRow& entry) {
    mPopup.show({.typeId = entry.id, .attr = static_cast<double>(entry.attr)});
    // These settings follow show, so nothing that it draws can replace them.
    mPopup.at("out_line").setImage(global::qualityPath[entry.quality]);
    mPopup.at("forge").setVisible(true);
    mPopup.at("forge").setText("");
}

// Skill books

CUiAchSkillIcon::CUiAchSkillIcon(const std::string& layout)
    : HandbookGrid(layout, ItemType::Skill, {"kinds.self", "kinds.group", "kinds.monomer"},
                   [this](const Entries& list) { onSkillListUpdate(list); }),
      mPopup(*this, "view", [this] { onIconinfoClose(); }) {
    dressPopup();
}

void CUiAchSkillIcon::enter(const std::string&, const std::string&) {
    onIconSkillInit();
}

void CUiAchSkillIcon::onIconSkillInit() {
    sortKinds();
    onSwitchType(0);
}

void CUiAchSkillIcon::onSkillListUpdate(const Entries& list) {
    showList(list);
}

int CUiAchSkillIcon::kindOf(const ItemRow& entry) const {
    // The values 1, 2 and 3 fall to the self, group and monomer buttons in that order.
    return toInt(entry.type);
}

bool CUiAchSkillIcon::comesBefore(const ItemRow& a, const ItemRow& b) const {
    // The skill table is consulted only when the qualities tie.
    if (a.quality != b.quality)
        return a.quality > b.quality;
    return firstLevelValue(a) > firstLevelValue(b);
}

void CUiAchSkillIcon::showDetail(const ItemRow& entry) {
    mPopup.show(entry.id, 1, PercentBy::BuffType);
}

} // namespace qz
