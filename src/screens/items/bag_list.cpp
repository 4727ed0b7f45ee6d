/*
 * Gives item screens their common drawing steps: tab mark, "new" badge, button looks and wearer
 * text. No state is kept here: the badge is found again by its tag on the widget that carries it,
 * and whether an item is new stands in its record. drawNewMark and markSeen both go through
 * setNewBadge, so there is one rule for adding and removing.
 */
#include "screens/items/bag_list.h"

#include "core/format.h"
#include "interface/common_fun_display.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/zorder.h"
#include "rules/global.h"
#include "screens/items/ui_pack.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

// Adding, finding and removing the badge all rely on this tag, so no other child of a holder may
// use it.
constexpr int NEW_NODE_TAG = 1000;
constexpr std::string_view kNewBadge = "images/effect/new_01/new_01.sam";
constexpr engine::Vec2 kRowBadgePosition{55, 95};

} // namespace

bool enterBagTab(ItemType tab, std::string_view previous) {
    layout_mgr::get<CUiPack>().markCurrent(tab);
    return global::isBagPreviousName(previous);
}

// Can be called at every redraw: a holder that has the badge does not get a second one.
void setNewBadge(Widget& holder, bool isNew, engine::Vec2 position) {
    if (!isNew)
        holder.removeChildByTag(NEW_NODE_TAG);
    else if (!hasNewBadge(holder))
        common_fun::addLoopingEffect(holder, kNewBadge, position, zorder::EffectLayer3)
            .setTag(NEW_NODE_TAG);
}

bool hasNewBadge(const Widget& holder) {
    return holder.childByTag(NEW_NODE_TAG) != nullptr;
}

void drawNewMark(Widget& row, bool isNew) {
    setNewBadge(row.at("out_line"), isNew, kRowBadgePosition);
}

void markSeen(const ItemView& item, const ListView& list, int index) {
    if (item.isNew())
        item.setIsNew(false);
    // A row scrolled out of view has no slot and is skipped; when it is drawn again, it reads the
    // flag cleared above.
    if (Widget* row = list.slotShowing(index))
        drawNewMark(*row, false);
}

void drawButtonLook(Widget& button, const global::TwoLooks& skin, const global::TwoLooks& caption,
                    bool normal, std::string_view captionName) {
    button.setImage(skin.look(normal));
    // For a button named "break_button" the caption is the child "break_button_image".
    const std::string name =
        captionName.empty() ? button.name() + "_image" : std::string(captionName);
    button.at(name).setImage(caption.look(normal));
}

// Sets the buttons both ways, so a call after the guide has ended gives the scrolling back.
// Nothing here follows the guide, so callers repeat the call.
void holdStillWhileGuided(const ListView& list, std::string_view button) {
    const bool guided = novice_guide::running() || novice_guide::isGuidedBuzy();
    for (Widget* row : list.slots())
        row->at(button).setSendEvent(!guided);
}

std::string wearerText(const ItemView& item) {
    // An item that no card wears is not tested for: its empty view has to give a type id without a
    // settings row, which makes the text empty.
    const ItemView wearer = bag(ItemType::Card).at(item.fitIndex());
    const settings::ItemRow* hero = settings::Item.find(wearer.typeId());
    return hero ? format("装备于%s", hero->name) : "";
}

} // namespace qz
