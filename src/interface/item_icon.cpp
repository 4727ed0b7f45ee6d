#include "interface/item_icon.h"

#include "core/format.h"
#include "engine/widgets/widget.h"
#include "interface/common_fun_display.h"
#include "rules/global_resources.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

using settings::ItemRow;

/// The hero that a card is, or that a soul recruits. Null for a universal soul and all else.
const ItemRow* heroOf(const ItemRow& item) {
    if (item.itemClass == ItemType::Card)
        return &item;
    return item.itemClass == ItemType::Chip ? settings::Item.find(item.cardId) : nullptr;
}

// A made-up row lets an unknown id take the normal drawing path, which also overwrites what a
// reused icon showed before.
ItemRow unknownItem() {
    ItemRow item;
    item.quality = Quality::White;
    item.icon = global::iconUnKnow;
    item.name = "???";
    return item;
}

void drawItem(engine::Widget& icon, const ItemRow& item, EquipFrame equipFrame) {
    const ItemLook look = lookOf(item, equipFrame);
    if (engine::Widget* image = icon.find("image"))
        image->setImage(item.icon);
    if (engine::Widget* frame = icon.find("out_line")) {
        frame->setVisible(true);
        frame->setImage(look.frame);
    }
    if (engine::Widget* badge = icon.find("prop")) {
        badge->setVisible(!look.badge.empty());
        badge->setImage(look.badge);
    }
    if (engine::Widget* name = icon.find("name"))
        drawItemName(*name, item);
}

} // namespace

ItemLook lookOf(const ItemRow& item, EquipFrame equipFrame) {
    // The frame follows the item's own quality, the badge the element of the hero. A soul thus
    // keeps its own quality even where its hero's differs. A soul whose hero isn't found falls
    // through to the plain frame.
    if (const ItemRow* hero = heroOf(item))
        return {global::HeroQualityProp[item.quality], global::heroElementSmall[hero->elemnt]};
    if (item.itemClass == ItemType::Equip && equipFrame == EquipFrame::Own)
        return {global::EquipqualityPath[item.quality], ""};
    return {global::qualityPath[item.quality], ""};
}

void drawItemIcon(engine::Widget& icon, int typeId, std::optional<std::int64_t> count,
                  EquipFrame equipFrame) {
    if (const ItemRow* item = settings::Item.find(typeId))
        drawItem(icon, *item, equipFrame);
    else
        drawItem(icon, unknownItem(), equipFrame);

    if (engine::Widget* num = icon.find("num")) {
        // A count of 0 is shown as "0"; it is the absent count that hides the label.
        num->setVisible(count.has_value());
        num->setText(std::to_string(count.value_or(0)));
    }
}

void drawItemName(engine::Widget& label, const ItemRow& item) {
    label.setText(item.name);
    common_fun::setNameColor(label, item.quality);
}

void drawStars(engine::Widget& parent, int lit) {
    // The row's length isn't passed in: the loop stops at the first number without a star. With
    // five stars and `lit` 3, stars 1 to 3 are light and 4 and 5 dark.
    for (int number = 1; engine::Widget* star = parent.find(format("star0%d", number)); ++number)
        star->setImage(number <= lit ? global::starIcon.Light : global::starIcon.black);
}

} // namespace qz
