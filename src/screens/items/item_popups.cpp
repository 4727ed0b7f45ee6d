/*
 * Fills the detail popups of skill books and equipment, and makes the texts and labels that list
 * rows share with them. The base popup ties its closing buttons to one function and shows `enter`
 * alone until a screen calls `offer`. Each `show` looks the item up in the settings tables and
 * writes the widgets, then opens the popup and hands its root to `infor`.
 */
#include "screens/items/item_popups.h"

#include <algorithm>
#include <cmath>

#include "core/format.h"
#include "interface/controls/infor.h"
#include "interface/item_icon.h"
#include "rules/global_resources.h"
#include "settings/item_tables.h"
#include "settings/skill_tables.h"

namespace qz {
namespace {

using Labels = Numbered<std::string_view>;

const Labels kEffectLabels{"伤       害：", "攻击增益：", "防御增益：", "HP增益："};
const Labels kWideAttrLabels{"攻   击：", "防   御：", "血   量："};
const Labels kShortAttrLabels{"攻击：", "防御：", "血量："};

std::string percent(int value) {
    return format("%d %%", value);
}

void drawHeading(Widget& popup, std::string_view picture, const settings::ItemRow& item) {
    popup.at(picture).setImage(item.icon);
    popup.at("out_line").setImage(global::EquipqualityPath[item.quality]);
    drawItemName(popup.at("name"), item);
    popup.at("desc").setText(item.desc);
}

} // namespace

// The item's entry for the level names the skill row. The rate is a percentage in either mode,
// while `percentBy` settles how the value is written. By BuffType, a `buffVal` of 15 becomes "15
// %" for a known effect other than damage and stays "15" for damage; by ValueType, `valType`
// decides instead.
SkillTexts skillTexts(int typeId, int lv, PercentBy percentBy) {
    const settings::SkillRow* skill =
        settings::Skill.find(settings::Item.at(typeId).info[lv].skillId);
    if (!skill)
        return {};
    const std::string_view* label = kEffectLabels.find(skill->buffType);
    if (!label)
        return {percent(skill->rate), "", ""};
    const bool isPercent = percentBy == PercentBy::BuffType
                               ? skill->buffType != SkillBufferType::Damage
                               : skill->valType == SkillValueType::Rate;
    return {percent(skill->rate), std::string(*label),
            isPercent ? percent(skill->buffVal) : std::to_string(skill->buffVal)};
}

std::string_view wideAttrLabel(EquipPoint point) {
    return kWideAttrLabels[point];
}

std::string_view shortAttrLabel(EquipPoint point) {
    return kShortAttrLabels[point];
}

void drawForge(Widget& label, int forge) {
    label.setVisible(forge != 0);
    label.setText(format("+%d", forge));
}

ItemPopup::ItemPopup(CWidget& screen, std::string_view host, const char* layout,
                     std::function<void()> onClosed)
    : InnerPopup(screen, screen.at(host), layout) {
    // Hiding comes before the callback because the callback may open the popup again, as
    // CUiEquipMake::onEquipInfoClose does; in the other order that opening would be undone at
    // once.
    const auto close = [this, onClosed = std::move(onClosed)] {
        hide();
        if (onClosed)
            onClosed();
    };
    for (const char* name : {"enter", "close", "lineup_ensure"}) {
        // A layout need not have all three buttons; a missing one is skipped.
        if (Widget* button = root().find(name))
            screen.onTap(button, close);
    }
    offer({"enter"});
}

void ItemPopup::offer(std::initializer_list<std::string_view> buttons) {
    // The cross, `close`, is not among these names, so no list of buttons can hide it.
    for (const std::string_view name : {"enter", "lineup_ensure", "lineup_change", "up_grade"}) {
        if (Widget* button = root().find(name))
            button->setVisible(std::ranges::find(buttons, name) != buttons.end());
    }
}

SkillPopup::SkillPopup(CWidget& screen, std::string_view host, std::function<void()> onClosed)
    : ItemPopup(screen, host, "layouts/skill_infor.json", std::move(onClosed)) {}

void SkillPopup::show(int typeId, int lv, PercentBy percentBy) {
    drawHeading(root(), "image", settings::Item.at(typeId));
    const SkillTexts texts = skillTexts(typeId, lv, percentBy);
    at("grade_count").setNumber(lv);
    at("probality_count").setText(texts.rate);
    at("exp").setText(texts.label);
    at("exp_max").setText(texts.value);

    open();
    infor::skillInforMove(root());
}

EquipPopup::EquipPopup(CWidget& screen, std::string_view host, std::function<void()> onClosed)
    : ItemPopup(screen, host, "layouts/equip_infor.json", std::move(onClosed)) {}

void EquipPopup::show(const Facts& piece) {
    const settings::ItemRow& row = settings::Item.at(piece.typeId);
    drawHeading(root(), "equip_image", row);
    at("grade_count").setNumber(row.limitLv);
    at("attack").setText(wideAttrLabel(row.equipPoint));
    at("atttack_count").setNumber(piece.attr);
    if (piece.speed)
        at("speed_count").setNumber(*piece.speed);
    drawForge(at("forge"), piece.forge);

    open();
    infor::euqipInforMove(root());
}

void EquipPopup::show(const ItemView& piece) {
    show(Facts{piece.typeId(), std::ceil(piece.attr()), std::ceil(piece.speed()), piece.forge()});
}

} // namespace qz
