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

int firstLevelValue(const ItemRow& book) {
    return settings::Skill.at(book.info.at(1).skillId).buffVal;
}

} // namespace

HandbookGrid::HandbookGrid(const std::string& layout, ItemType itemClass,
                           std::vector<std::string> kindButtons)
    : CWidget(layout), mItemClass(itemClass), mKindButtons(std::move(kindButtons)),
      mListView(
          bindList("list_view", "layouts/icon_list.json", kRowSpacing, &HandbookGrid::onIconInfo)) {
    for (int cell = 1; cell <= kColumns; ++cell)
        onRowTap(mListView, format("face_%d", cell), &HandbookGrid::onTitleFaceInfo, cell);
    onTabs(mKindButtons, &HandbookGrid::onSwitchType);
}

void HandbookGrid::enter(const std::string&, const std::string&) {
    selectTab(mKindButtons, 0);
    onSwitchType(0);
}

const ItemRow* HandbookGrid::entryAt(int index, int cell) const {
    const auto place = static_cast<std::size_t>(index * kColumns + cell - 1);
    return place < mShown.size() ? mShown[place] : nullptr;
}

void HandbookGrid::onIconInfo(Widget& row, int index) {
    for (int cell = 1; cell <= kColumns; ++cell) {
        const ItemRow* entry = entryAt(index, cell);
        row.at(format("face_%d", cell)).setVisible(entry != nullptr);
        if (entry)
            layout_mgr::get<CUiTitle>().drawCell(row, cell, *entry);
    }
}

void HandbookGrid::onSwitchType(int tab) {
    mShown = layout_mgr::get<CUiTitle>().entries(mItemClass);
    std::erase_if(mShown, [&](const ItemRow* entry) { return kindOf(*entry) != tab + 1; });
    std::ranges::stable_sort(
        mShown, [this](const ItemRow* a, const ItemRow* b) { return comesBefore(*a, *b); });
    const int rows = (static_cast<int>(mShown.size()) + kColumns - 1) / kColumns;
    mListView.initChildWithDataLength(rows, true);
}

void HandbookGrid::onTitleFaceInfo(int index, int cell) {
    if (const ItemRow* entry = entryAt(index, cell))
        showDetail(*entry);
}

// Equipment

CUiAchEquipIcon::CUiAchEquipIcon(const std::string& layout)
    : HandbookGrid(layout, ItemType::Equip, {"kinds.weapon", "kinds.equip", "kinds.charm"}),
      mPopup(*this, "view") {}

int CUiAchEquipIcon::kindOf(const ItemRow& entry) const {
    return toInt(entry.equipPoint);
}

bool CUiAchEquipIcon::comesBefore(const ItemRow& a, const ItemRow& b) const {
    return std::tie(a.quality, a.limitLv, a.attr) > std::tie(b.quality, b.limitLv, b.attr);
}

// The handbook tells what a piece is, not how a worn one fares: no speed, no strengthening, and the
// frame of the grid.
void CUiAchEquipIcon::showDetail(const ItemRow& entry) {
    mPopup.show({.typeId = entry.id, .attr = static_cast<double>(entry.attr)});
    mPopup.at("out_line").setImage(global::qualityPath[entry.quality]);
    mPopup.at("forge").setVisible(true);
    mPopup.at("forge").setText("");
}

// Skill books

CUiAchSkillIcon::CUiAchSkillIcon(const std::string& layout)
    : HandbookGrid(layout, ItemType::Skill, {"kinds.self", "kinds.group", "kinds.monomer"}),
      mPopup(*this, "view") {}

int CUiAchSkillIcon::kindOf(const ItemRow& entry) const {
    return toInt(entry.type);
}

bool CUiAchSkillIcon::comesBefore(const ItemRow& a, const ItemRow& b) const {
    if (a.quality != b.quality)
        return a.quality > b.quality;
    return firstLevelValue(a) > firstLevelValue(b);
}

void CUiAchSkillIcon::showDetail(const ItemRow& entry) {
    mPopup.show(entry.id, 1, PercentBy::BuffType);
}

} // namespace qz
