/*
 * Runs the three tab buttons of the collection handbook and supplies its tabs with their entries
 * and the drawing of a cell. The constructor sorts the item table into one list for each tab.
 * enter() takes a snapshot of the collection when the handbook is opened from outside, and isOwn()
 * and drawCell() answer from it, except for cards. A tap goes through onIcon() to onSwithState(),
 * which marks the button and then switches the layout state.
 */
#include "screens/activities/ui_title.h"

#include <algorithm>

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "rules/global_resources.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiTitle> kScreenClass("ui_title.CUiTitle");

struct Tab {
    const char* button;
    const char* state;
    ItemType itemClass;
    /// Of the selected caption in `titleHeadline`; the unselected one follows it.
    int headline;
};

constexpr Tab kTabs[] = {
    {"icon_hero", "ach_hero_icon", ItemType::Card, 3},
    {"icon_equip", "ach_equip_icon", ItemType::Equip, 5},
    {"icon_skill", "ach_skill_icon", ItemType::Skill, 7},
};

bool isInsideHandbook(const std::string& state) {
    return state == "hero_info" ||
           std::ranges::any_of(kTabs, [&](const Tab& tab) { return state == tab.state; });
}

/// Of a class's n numbered rows, the first that bears each number from 1 to n.
CUiTitle::Entries numberedRows(ItemType itemClass) {
    // Rows with equal numbers keep the order of the item table, so lower_bound() finds the first.
    // Numbers 1, 2, 2 and 4 make four candidates and give three entries: 1, the first 2, and 4.
    // Numbers 1, 2 and 5 make three candidates, so 5 is past the last place and is left out.
    std::multimap<double, const settings::ItemRow*> candidates;
    for (const auto& [id, row] : settings::Item)
        if (row.itemClass == itemClass && row.rankId != settings::kEmptyCell)
            candidates.emplace(row.rankId, &row);

    CUiTitle::Entries entries;
    for (int place = 1; place <= std::ssize(candidates); ++place)
        if (candidates.contains(place))
            entries.push_back(candidates.lower_bound(place)->second);
    return entries;
}

} // namespace

CUiTitle::CUiTitle(const std::string& layout) : CWidget(layout) {
    for (const Tab& tab : kTabs) {
        onTap(tab.button, &CUiTitle::onIcon, tab.button);
        mEntries[tab.itemClass] = numberedRows(tab.itemClass);
    }
}

void CUiTitle::enter(const std::string&, const std::string& previous) {
    // Moves between the tabs and back from a hero's detail keep the buttons as they are.
    if (isInsideHandbook(previous))
        return;
    // The clone keeps the equipment and skill marks fixed until the handbook is next entered from
    // outside.
    mIconlist = CollectionView(collection().value().clone());
    setState("icon_hero");
}

bool CUiTitle::isOwn(const settings::ItemRow& entry) const {
    // Cards are always current, to agree with the announcement of a completed series.
    if (entry.itemClass == ItemType::Card)
        return collection(HasItemType::Card).get(entry.id);
    const bool isEquipment = entry.itemClass == ItemType::Equip;
    return mIconlist.at(isEquipment ? HasItemType::Equip : HasItemType::Skill).get(entry.id);
}

void CUiTitle::setState(std::string_view name) {
    for (const Tab& tab : kTabs) {
        const bool chosen = name == tab.button;
        Widget& button = at(tab.button);
        button.setSelected(chosen);
        // The open tab takes no taps, so it can't be opened again over itself.
        button.setTouchEnabled(!chosen);
        // The two captions are neighbours: the hero tab uses 3 when chosen and 4 otherwise.
        button.at("icon").setImage(global::titleHeadline[tab.headline + (chosen ? 0 : 1)]);
    }
}

void CUiTitle::drawCell(Widget& row, int cell, const settings::ItemRow& entry) const {
    Widget& face = row.at(format("face_%d", cell));
    const auto part = [&](const char* name) -> Widget& {
        return face.at(format("%s_%d", name, cell));
    };
    const ItemLook look = lookOf(entry, EquipFrame::Plain);
    part("outline").setImage(look.frame);
    part("image").setImage(entry.icon);
    part("prop").setVisible(!look.badge.empty());
    if (!look.badge.empty())
        part("prop").setImage(look.badge);
    drawItemName(part("name"), entry);

    const bool owned = isOwn(entry);
    for (const char* name : {"outline", "image", "prop"})
        part(name).setGrey(!owned);
    part("face_becloud").setVisible(!owned);
    if (!owned)
        common_fun::setMissingNameColor(part("name"));
}

void CUiTitle::onIcon(std::string_view name) {
    onSwithState(name);
}

void CUiTitle::onSwithState(std::string_view name) {
    // The button has to be marked here, because enter() returns early for a move between tabs and
    // leaves the buttons alone.
    setState(name);
    for (const Tab& tab : kTabs)
        if (name == tab.button)
            layout_mgr::switchState(tab.state);
}

} // namespace qz
