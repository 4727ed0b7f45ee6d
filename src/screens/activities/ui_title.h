#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "interface/widget.h"
#include "rules/records/collection.h"
#include "settings/item_tables.h"

namespace qz {

/// The frame of the collection handbook: its three tab buttons, and what its tabs list.
class CUiTitle : public CWidget {
public:
    using Entries = std::vector<const settings::ItemRow*>;

    explicit CUiTitle(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

    /// Opens the tab "icon_hero", "icon_equip" or "icon_skill".
    void onSwithState(std::string_view name);
    /// A tap of that tab's button.
    void onIcon(std::string_view name);
    /// Only shows that tab's button as the selected one.
    void setState(std::string_view name);

    /// The handbook's cards, equipment or skill books, by their numbers in it.
    const Entries& entries(ItemType itemClass) const { return mEntries.at(itemClass); }
    bool isOwn(const settings::ItemRow& entry) const;
    /// Draws an entry into the `HandbookCell` of that number in a row of a tab.
    void drawCell(Widget& row, int cell, const settings::ItemRow& entry) const;

private:
    std::map<ItemType, Entries> mEntries;
    /// The collection as it was when the handbook was opened.
    CollectionView mIconlist;
};

} // namespace qz
