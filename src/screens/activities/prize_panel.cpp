/*
 * Fills the reward panel's two item slots and animates copies of those items towards the bag. open
 * records the id of each item it draws, and flyItems later reads the same list to know which icons
 * to launch and from which slot. The handles of launched icons are kept so that reset can take
 * them off the stage, which is not part of the panel.
 */
#include "screens/activities/prize_panel.h"

#include "core/format.h"
#include "engine/action.h"
#include "engine/sprite.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/widget.h"
#include "rules/global_resources.h"
#include "screens/shell/ui_main.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

constexpr std::size_t kSlotCount = 2;
constexpr double kFlightSeconds = 1;
constexpr double kFlightTurn = 720;
constexpr double kLandingScale = 0.2;

void drawSlot(Widget& slot, const settings::ItemRow& item, int count) {
    const ItemLook look = lookOf(item);
    const bool isHero = item.itemClass == ItemType::Card || item.itemClass == ItemType::Chip;
    slot.setVisible(true);
    slot.at("image").setImage(item.icon);
    slot.at("prop_count").setNumber(count);
    drawItemName(slot.at("name"), item);
    slot.at("out_line").setImage(isHero ? global::qualityPathSmall[item.quality] : look.frame);
    slot.at("elemnt").setVisible(!look.badge.empty());
    slot.at("elemnt").setImage(look.badge);
}

// The frame is a child of the icon, so it turns and shrinks with it in flight.
engine::Sprite& addFramedIcon(engine::Node& stage, const settings::ItemRow& item) {
    auto& icon = stage.add<engine::Sprite>(item.icon);
    auto& frame = icon.add<engine::Sprite>(global::qualityPathSmall[item.quality]);
    frame.setSize(icon.size());
    frame.setPosition(icon.size().centre());
    return icon;
}

} // namespace

// Indexes count from 0 and the layout's names from 1: index 0 is `prop_1`.
Widget& PrizePanel::slot(std::size_t index) const {
    return mPanel.at(format("prop_%d", index + 1));
}

void PrizePanel::reset() {
    mPanel.setVisible(false);
    for (std::size_t index = 0; index < kSlotCount; ++index)
        slot(index).setVisible(false);
    for (const engine::Handle<>& icon : mEquipMakeNode)
        icon.remove();
    mEquipMakeNode.clear();
    mItems.clear();
}

void PrizePanel::open(const PrizeView& prize) {
    // Empties mItems first, so the slots fill from the start and showsItems speaks of this prize
    // alone.
    reset();
    mPanel.at("money_count").setText(std::to_string(prize.money()));
    mPanel.at("rmb_count").setText(std::to_string(prize.rmb()));
    for (const auto& [id, count] : prize.itemMap().entries()) {
        const settings::ItemRow* item = settings::Item.find(id);
        // An id without a row in the table uses up no slot: if the first of three entries is
        // unknown, the other two fill `prop_1` and `prop_2`.
        if (!item || mItems.size() == kSlotCount)
            continue;
        drawSlot(slot(mItems.size()), *item, count);
        mItems.push_back(id);
    }
    mPanel.setVisible(true);
}

// With no items shown nothing flies and onLastLanded is not called, so a caller that waits for it
// should ask showsItems first.
void PrizePanel::flyItems(engine::Node& stage, std::optional<int> z,
                          const std::function<void()>& onLastLanded) {
    using namespace engine;
    const Vec2 bag = layout_mgr::get<CUiMain>().bagPosition();
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        Sprite& icon = addFramedIcon(stage, settings::Item.at(mItems[index]));
        icon.setName("flying_prize");
        if (z)
            icon.setZ(*z);
        icon.setScale(slot(index).scale());
        // Slot and bag lie in other parts of the widget tree, so both points are converted to the
        // stage's own coordinates.
        icon.setPosition(stage.toLocal(slot(index).worldPosition()));
        const Action flight =
            parallel(moveTo(kFlightSeconds, stage.toLocal(bag)),
                     rotateBy(kFlightSeconds, kFlightTurn), scaleTo(kFlightSeconds, kLandingScale));
        const bool isLast = index + 1 == mItems.size();
        // The flights start together and last equally long, so one callback on the last icon is
        // enough. It runs before that icon removes itself.
        icon.run(sequence(flight, isLast ? call(onLastLanded) : Action(), removeSelf()));
        mEquipMakeNode.emplace_back(icon);
    }
}

} // namespace qz
