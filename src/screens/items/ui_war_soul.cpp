/*
 * Lists the war souls with the player's progress in each, and leads to the screen of the one
 * chosen. Rows are numbered from 0 and settings from 1, and soulOfRow() is the bridge that drawing
 * and taps share. drawWarSoul() takes the progress as an argument, so a caller can draw a level
 * other than the stored one.
 */
#include "screens/items/ui_war_soul.h"

#include <cmath>

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "rules/records/player.h"
#include "screens/items/bag_list.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiWarSoul> kScreenClass("ui_war_soul.CUiWarSoul");

constexpr int kWarSouls = 5;

const settings::PlayerBufferRow& soulOfRow(int index) {
    // Row 0 is entry 1, and row 4, the last, is entry 5.
    return settings::PlayerBuffer.at(index + 1);
}

/// Cut down to one decimal place.
std::string effectText(double value) {
    constexpr double kRoundingSlack = 1e-9; // so that 1.7999999999999998 is cut to 1.8
    // Cuts, never rounds up: 1.25 becomes 12.5, then 12, then 1.2. A value of 0.04 ends as 0 and
    // is shown without the plus.
    const double cut = std::floor(value * 10 + kRoundingSlack) / 10;
    return cut == 0 ? "0" : "+" + Value(cut).toString();
}

void drawRow(Widget& row, int index) {
    const settings::PlayerBufferRow& soul = soulOfRow(index);
    drawWarSoul(row, soul, storedProgress(soul.id));
    // Visible below the required level only; at exactly that level the soul is open. A tap on it
    // leads to onLockedSoul().
    row.at("view").setVisible(player().lv() < soul.lv);
}

void onLockedSoul(int index) {
    const settings::PlayerBufferRow& soul = soulOfRow(index);
    prompt::show(format("%s%d级开放，请您尽快提升等级！", soul.name, soul.lv));
}

} // namespace

CUiWarSoul::CUiWarSoul(const std::string& layout)
    : CWidget(layout),
      mListView(bindList("view", "layouts/war_soul_list.json", kRowSpacing, drawRow)) {
    onRowTap(mListView, "upgrade", &CUiWarSoul::onUpgrade);
    onRowTap(mListView, "view", onLockedSoul);
}

void CUiWarSoul::enter(const std::string&, const std::string&) {
    // Built on each entry, so progress made since the last visit is shown.
    mListView.initChildWithDataLength(kWarSouls);
}

void CUiWarSoul::onUpgrade(int index) {
    // Set before the switch, so the choice is in place when the next state is entered.
    mSelectId = soulOfRow(index).id;
    layout_mgr::switchState("war_soul_info");
}

growth::WarSoulProgress storedProgress(int soulId) {
    const LevelView record = player().skillInfo().at(soulId);
    return {record.lv(), record.exp()};
}

void drawWarSoul(Widget& summary, const settings::PlayerBufferRow& soul,
                 growth::WarSoulProgress progress) {
    // Indexed by the level itself, level 0 included, so the level passed in must have an entry.
    const settings::WarSoulLevel& level = soul.lvInfo[progress.lv];
    summary.at("emblem").setImage(format("ui/growth/war_soul_%d.png", soul.id));
    summary.at("name").setImage(global::warSoulIcon[soul.id]);
    summary.at("lv").setNumber(progress.lv);
    summary.at("effect").setImage(global::warSoulEffectIcon[soul.id]);
    summary.at("effect_sum").setText(effectText(level.value));
    summary.at("soul_sum").setText(format("%d/%d", progress.exp, level.exp));
}

} // namespace qz
