/*
 * Draws a lineup position into a panel that may have shown another card before, so the visibility
 * of its parts is set for a filled and for an empty position alike.
 */
#include "screens/heroes/lineup_card.h"

#include <cmath>

#include "interface/item_icon.h"
#include "rules/global_resources.h"
#include "rules/heroes.h"

namespace qz {

void drawLineupCard(engine::Widget& panel, const ItemView& card) {
    for (const char* part :
         {"hero_info", "image", "prop", "quality", "speed_pt_text", "speed_pt", "stars"})
        panel.at(part).setVisible(card.exists());
    // Name and level are blanked, not hidden. The return keeps the code below from looking up the
    // settings row of an empty position.
    if (!card) {
        panel.at("name").setText("");
        panel.at("lv").setText("");
        return;
    }
    const settings::ItemRow& hero = rowOf(card);
    panel.at("image").setImage(hero.image);
    panel.at("prop").setImage(global::heroElementSmall[hero.elemnt]);
    panel.at("quality").setImage(global::qualityIcon[hero.quality]);
    drawItemName(panel.at("name"), hero);
    drawStars(panel, hero.star);
    panel.at("lv").setNumber(card.lv());
    panel.at("speed_pt").setNumber(std::ceil(card.speed()));
}

} // namespace qz
