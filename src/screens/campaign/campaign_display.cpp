/*
 * Small helpers for the campaign screens, which read the current player afresh at each call and
 * keep no state.
 */
#include "screens/campaign/campaign_display.h"

#include "core/format.h"
#include "rules/common_fun.h"
#include "rules/records/player.h"

namespace qz::campaign {

FightAssess gradeOf(int sceneId, int raidId) {
    return static_cast<FightAssess>(player().scene().at(sceneId).at(raidId).assess());
}

void drawHeader(const engine::Widget& screen, std::string_view suffix) {
    const PlayerView me = player();
    screen.at(format("lv_count%s", suffix)).setNumber(me.lv());
    screen.at(format("fight_count%s", suffix)).setNumber(common_fun::roundUp(me.fight()));
    screen.at("stamina_count").setText(format("%d/%d", me.stamina(), me.maxStamina()));
}

// With a width of 600, a count of 3 and a pitch of 50, positions 1, 2 and 3 stand at 250, 300 and
// 350.
double centredX(const engine::Widget& row, int position, int count, double pitch) {
    return row.size().width / 2 + (position - (count + 1) / 2.0) * pitch;
}

} // namespace qz::campaign
