/*
 * Fills the parts that rows of skill books share, heading and effect texts, and offers the way to
 * the gift shop when there is no skill to devour.
 */
#include "screens/items/book_row.h"

#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "rules/global_resources.h"
#include "rules/heroes.h"
#include "screens/items/item_popups.h"

namespace qz {

// The caller names the child that takes the level; the other names are fixed, so every layout used
// here needs them.
void drawBookHeading(Widget& row, const ItemView& book, std::string_view levelLabel) {
    const settings::ItemRow& item = rowOf(book);
    row.at("image").setImage(item.icon);
    row.at("out_line").setImage(global::EquipqualityPath[item.quality]);
    drawItemName(row.at("name"), item);
    row.at(levelLabel).setNumber(book.lv());
}

void drawSkillEffect(Widget& parent, const ItemView& skill) {
    // Rate, label and value come from one lookup by type and level, so they belong together.
    const SkillTexts texts = skillTexts(skill.typeId(), skill.lv(), PercentBy::ValueType);
    parent.at("probality_count").setText(texts.rate);
    parent.at("attribute").setText(texts.label);
    parent.at("attribute_count").setText(texts.value);
}

void offerSkillPacks() {
    message::confirm("没有可以吞噬的技能！是否前往礼包购买？", nullptr,
                     [] { layout_mgr::switchState("shop_gift"); });
}

} // namespace qz
