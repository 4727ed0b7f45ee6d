/*
 * Fills a row widget from a card: icon, frame, element, name and stars come from the card's
 * settings row, while level, power and speed come from the card itself. A part that goes by two
 * names is looked up under both, and the oracle mark is optional.
 */
#include "screens/heroes/hero_row.h"

#include <cmath>

#include "interface/item_icon.h"
#include "rules/heroes.h"

namespace qz {
namespace {

/// Some rows give a part another name.
engine::Widget& either(const engine::Widget& row, const char* usual, const char* other) {
    // A null from find means that the row lacks the usual name, so a row has to contain one of the
    // two.
    engine::Widget* part = row.find(usual);
    return part ? *part : row.at(other);
}

} // namespace

void drawHeroRow(engine::Widget& row, const ItemView& card, const global::Paths& frames) {
    const settings::ItemRow& hero = rowOf(card);
    row.at("image").setImage(hero.icon);
    row.at("out_line").setImage(frames[hero.quality]);
    either(row, "element", "prop").setImage(global::heroElementSmall[hero.elemnt]);
    drawItemName(row.at("name"), hero);
    drawStars(row, hero.star);

    row.at("rank_count").setNumber(card.lv());
    // Rounded up: 120.2 shows as 121.
    row.at("attack_count").setNumber(std::ceil(card.fight()));
    either(row, "speed_count", "fight").setNumber(std::ceil(card.speed()));
    row.at("state").setVisible(card.isFit());
    if (engine::Widget* mark = row.find("listen"))
        mark->setVisible(isSeatedAtOracle(player(), card.slotIndex()));
}

} // namespace qz
