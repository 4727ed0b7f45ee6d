/*
 * Shows the cards other players lend and reports the choice to the formation screen. A tapped row
 * and the return button both end in choose(), which switches back to combatready and passes on a
 * pick, 0 for none.
 */
#include "screens/battle/ui_reinforcements_list.h"

#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/reinforcement.h"
#include "screens/battle/ui_combatready.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiReinforcementsList>
    kListClass("ui_reinforcements_list.CUiReinforcementsList");
const layout_mgr::ScreenClass<CUiReinforcements> kCardClass("ui_reinforcements.CUiReinforcements");

constexpr double kRowSpacing = -4;
constexpr int kNoPick = 0;

void drawRow(Widget& row, int index) {
    // Rows count from 0, positions in the list from 1. The row tap adds the same 1, so the card
    // drawn is the card picked.
    const ReinforcementView card = reinforcements().at(index + 1);
    const settings::ItemRow* item = settings::Item.find(card.typeId());
    row.at("border").setVisible(item != nullptr);
    row.at("name").setVisible(item != nullptr);
    if (item) {
        row.at("border.head").setImage(item->icon);
        row.at("border.outline").setImage(global::qualityPath[item->quality]);
        drawItemName(row.at("name"), *item);
    }
    row.at("state").setText(card.playerName());

    const auto drawNumber = [&](const char* label, const char* field, double number,
                                std::string_view absent) {
        // Presence is tested, not the value, so a 0 that was sent is drawn as a number, while a
        // field left out shows its substitute text.
        if (card.has(field))
            row.at(label).setNumber(number);
        else
            row.at(label).setText(absent);
    };
    drawNumber("quality", ReinforcementView::kFight, std::round(card.fight()), "");
    drawNumber("combat_pt", ReinforcementView::kGain, card.gain(), "nil");
    drawNumber("playerLv", ReinforcementView::kPlayerLv, card.playerLv(), "nil");
    drawNumber("cardLv", ReinforcementView::kLv, card.lv(), "nil");
}

void choose(int pick) {
    layout_mgr::switchState("combatready");
    // setReinforcement() stores the pick and redraws the sixth head, which resets the pick to 0 if
    // the battle admits no reinforcement.
    layout_mgr::get<CUiCombatReady>().setReinforcement(pick);
}

} // namespace

CUiReinforcementsList::CUiReinforcementsList(const std::string& layout) : CWidget(layout) {
    ListView& list = bindList("card_panel", "layouts/reinforcements.json", kRowSpacing, drawRow);
    onRowTap(list, "", [](int index) { choose(index + 1); });
    // Going back is itself a choice: it passes 0 and so drops a card picked earlier.
    onTap("return", choose, kNoPick);
    list.initChildWithDataLength(reinforcements().size());
    at("empty").setVisible(reinforcements().empty());
}

CUiReinforcements::CUiReinforcements(const std::string& layout) : CWidget(layout) {
    onTap("reinforcements", [] {});
}

} // namespace qz
