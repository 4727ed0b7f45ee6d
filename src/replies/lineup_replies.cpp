// Another player's lineup.

#include <algorithm>

#include "base/data_mgr.h"
#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/heroes/ui_check_lineup_info.h"

namespace qz::netclient {
namespace {

/// The reply opens nothing once the player has gone elsewhere.
constexpr std::string_view kAskingStates[] = {"friends",  "friend_msg",     "friend_add",
                                              "msg_mail", "athletics_rank", "athletics"};

// The record is stored for every successful reply, even when the window then stays closed.
void onQuestPlrAllInfoRet(const Value& msg) {
    if (!isOk(msg)) {
        showResultToast(msg);
        return;
    }
    data_mgr::set(LineupInfoView::kRecord, msg["info"]);
    // Read before switchState() changes it, because the lineup's window is told where the player
    // came from.
    const std::string state = layout_mgr::state();
    if (LineupInfoView(msg["info"]).cards().empty() || !std::ranges::count(kAskingStates, state))
        return;
    layout_mgr::switchState("lineup_info");
    // "msg_mail" is passed as "mail"; the other asking states go by their own names.
    layout_mgr::get<CUiCheckLineupInfo>().reset(state == "msg_mail" ? "mail" : state);
}

const Replies kReplies{{"QuestPlrAllInfoRet", onQuestPlrAllInfoRet}};

} // namespace
} // namespace qz::netclient
