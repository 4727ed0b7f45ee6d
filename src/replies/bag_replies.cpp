// The bags and the reinforcements.

#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/session.h"
#include "rules/records/item.h"
#include "rules/records/reinforcement.h"
#include "screens/heroes/ui_hero_info.h"
#include "screens/heroes/ui_lineup.h"
#include "screens/heroes/ui_lineup_info.h"
#include "screens/items/ui_pack.h"
#include "screens/shell/ui_main.h"
#include "settings/item_tables.h"

namespace qz::netclient {
namespace {

// The slot is written first, so that a screen told of the change finds the new item in the bag. An
// item without a row in the table is stored all the same, but sets no "new" marks.
void storeItem(ItemType type, int slotIndex, const ItemView& item) {
    bag(type).set(slotIndex, item);
    if (const settings::ItemRow* row = settings::Item.find(item.typeId()); row && item.isNew()) {
        layout_mgr::get<CUiPack>().setNew(row->itemClass, true);
        layout_mgr::get<CUiMain>().setNew(true);
    }
    if (type != ItemType::Card)
        return;
    const std::string state = layout_mgr::state();
    // The lineup is rebuilt as a whole, while the hero's page learns which slot changed. In other
    // states nothing is redrawn.
    if (state == "lineup")
        layout_mgr::get<CUiLineup>().reset();
    else if (state == "lineup_view" || state == "hero_info")
        layout_mgr::get<CUiHeroInfo>().onCardSynced(slotIndex, item.isFit());
}

/// The slot chooser lists books and equipment by their bag keys.
void onFittingBagChanged(ItemType type) {
    if (type == ItemType::Skill || type == ItemType::Equip)
        layout_mgr::update(&CUiLineupInfo::onBagsChanged);
}

// Works in two passes: all bags are stored first, and the guide hears of the items afterwards,
// when it can find the whole message applied.
void onSyncItemInfo(const Value& msg) {
    const auto sentBags = BagsView(msg).entries();
    for (const auto& [itemClass, items] : sentBags) {
        const auto type = static_cast<ItemType>(itemClass);
        bag(type).ensure();
        for (const auto& [slotIndex, item] : items.entries())
            storeItem(type, slotIndex, item);
        // Once for each bag, after its last item, rather than for every item.
        onFittingBagChanged(type);
    }

    // While logging in, the sync completes the login, and the items it brings are not announced to
    // the guide as newly received.
    if (instance().isLogining()) {
        completeLogin();
        return;
    }
    for (const auto& [itemClass, items] : sentBags)
        for (const ItemView& item : items.all())
            novice_guide::notifyItem(item.typeId());
}

// The erased slot is gone before the chooser is told, since it lists what the bag still holds.
void onRemoveItem(const Value& msg) {
    bags().at(msg["bagType"]).erase(msg["idx"]);
    onFittingBagChanged(msg["bagType"].asEnum<ItemType>());
}

void onSyncHelpCard(const Value& msg) {
    setReinforcements(msg);
}

const Replies kReplies{
    {"SyncItemInfo", onSyncItemInfo},
    {"RemoveItem", onRemoveItem},
    {"SyncHelpCard", onSyncHelpCard},
};

} // namespace
} // namespace qz::netclient
