/*
 * Draws the rows that several player lists share, and answers a tap on a head by asking for that
 * player's lineup. showPlayers() stores copies of the summaries and then sizes the list; drawing
 * and taps both find their player in those copies by row index. The two handlers are virtual, so a
 * derived list can replace either.
 */
#include "screens/social/player_rows.h"

#include "base/time_mgr.h"
#include "core/format.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/global_resources.h"

namespace qz {

bool drawPlayerHead(Widget& head, Widget& outline, int cardId) {
    const auto* icon = global::playerIcon.find(cardId);
    head.setImage(icon ? *icon : global::noHeroIcon);
    outline.setVisible(icon != nullptr);
    return icon != nullptr;
}

void askForLineup(int playerId) {
    network_mgr::send("QuestPlrAllInfo", Value::table({{"playerId", playerId}}));
}

std::string onTimeManage(std::int64_t loginTime, std::int64_t leaveTime) {
    // A leave time that is not later than the login belongs to an earlier session, so the player
    // is still in the game.
    if (leaveTime <= loginTime)
        return "在线";
    struct Unit {
        double hours;
        const char* word;
    };
    // The largest unit comes first, and the first that fits is used: 50 hours are below 8640 and
    // 720 but not below 24, so they are told in days. A month counts as 30 days and a year as 360.
    constexpr Unit kUnits[] = {{8640, "年前"}, {720, "月前"}, {24, "天前"}, {1, "小时前"}};
    const double hours =
        (static_cast<double>(platform::clock::now()) - static_cast<double>(leaveTime)) /
        time_mgr::kHour;
    for (const Unit& unit : kUnits)
        if (hours >= unit.hours)
            return format("%d%s", hours / unit.hours, unit.word);
    // Less than an hour fits no unit, and neither does a leave time ahead of this clock, which
    // makes the hours negative.
    return "1小时内";
}

// mPlayers is declared after mListView and so does not exist yet while the list is bound. No row
// may be drawn before the constructor's body.
CPlayerRows::CPlayerRows(const std::string& layout, std::initializer_list<std::string_view> buttons)
    : CWidget(layout), mListView(bindList("friend_list_view", "layouts/friend_list.json", -4,
                                          &CPlayerRows::drawRow)) {
    // The choice of buttons holds for the whole list, so it is made once on the slots and not at
    // each drawing.
    for (const Widget* row : mListView.slots())
        for (const std::string_view button : buttons)
            row->at(button).setVisible(true);
    onRowTap(mListView, "friend_face", &CPlayerRows::onFace);
}

void CPlayerRows::showPlayers(const std::vector<PlayerSummaryView>& players, bool fromTop) {
    mPlayers.clear();
    for (const PlayerSummaryView& player : players)
        mPlayers.emplace_back(player.value().clone());
    at("empty").setVisible(mPlayers.empty());
    // Comes after the copies are stored, because drawRow() reads them by index and at() throws
    // past their end.
    mListView.initChildWithDataLength(std::ssize(mPlayers), fromTop);
}

void CPlayerRows::drawRow(Widget& row, int index) {
    const PlayerSummaryView& player = playerAt(index);
    row.at("friend_name").setText(player.playerName());
    row.at("rank").setNumber(player.playerLv());
    drawPlayerHead(row.at("image"), row.at("outline"), player.cardId());
    row.at("attack_Clone").setText("登录：");
    row.at("friend_time").setText(onTimeManage(player.loginTime(), player.leaveTime()));
    row.at("view").setVisible(!player.isOnline());
}

void CPlayerRows::onFace(int index) {
    askForLineup(playerAt(index).playerId());
}

} // namespace qz
