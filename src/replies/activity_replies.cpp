// The answers to the pages of the activities hub, the worm hole's games and the treasure hunt.

#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/activities/ui_active.h"
#include "screens/activities/ui_booty.h"
#include "screens/activities/ui_def_bomb.h"
#include "screens/activities/ui_finger_guessing.h"
#include "screens/activities/ui_hit_susliks.h"
#include "screens/activities/ui_listen_oracle_choose.h"

namespace qz::netclient {
namespace {

using layout_mgr::get;

// A reply that isOk() turns down ends here without a message to the player, and the page is not
// told. The two handlers below do the same.
void onUseLuckyCharmRet(const Value& msg) {
    if (isOk(msg))
        get<CUiActive>().onUseLuckyCharmRet(msg);
}

void onEatRet(const Value& msg) {
    if (isOk(msg))
        get<CUiActive>().onEatRet(msg);
}

// The screen gets the bare call, without the message, so it has to know by itself which change it
// had asked for.
void onChangeListenHeroRet(const Value& msg) {
    if (isOk(msg))
        get<CUiListenOracleChoose>().onChangeListenHeroRet();
}

// Nothing is checked here, so the page receives refusals too.
void onWormholesBeginRet(const Value& msg) {
    get<CUiActive>().onWormholesBeginRet(msg);
}

/// A refusal is shown first, and then still reaches the game that claimed its reward.
void onWormholesEndRet(const Value& msg) {
    onOpResult(msg);
    // The type in the reply picks the page. GoldBox has none of its own and goes to CUiActive,
    // which also takes the reply to the beginning of a game; an unlisted type ends after its
    // result was shown.
    switch (msg["type"].asEnum<WormholesType>()) {
    case WormholesType::FingerGuess:
        return get<CUiFingerGuessing>().onWormholesEndRet(msg);
    case WormholesType::Bonga:
        return get<CUiHitSusliks>().onWormholesEndRet(msg);
    case WormholesType::RemoveBoom:
        return get<CUiDefBomb>().onWormholesEndRet(msg);
    case WormholesType::GoldBox:
        return get<CUiActive>().onWormholesEndRet(msg);
    default:
        return;
    }
}

void onAddBootyBlessing(const Value& msg) {
    get<CUiBooty>().blessing(msg);
}

void onCombatBootyInfo(const Value& msg) {
    get<CUiBooty>().combatBootyInfo(msg);
}

void onSynchronousBootyInfo(const Value& msg) {
    get<CUiBooty>().synchronousBootyInfo(msg);
}

// Constructing this object adds its rows to the list that CNetClient's constructor registers, so
// it has to exist before the client does. The strings are the message ids as they arrive.
const Replies kReplies{
    {"SC_UseLuckyCharmRet", onUseLuckyCharmRet},
    {"SC_EatRet", onEatRet},
    {"SC_ChangeListenHeroRet", onChangeListenHeroRet},
    {"SC_WormholesBeginRet", onWormholesBeginRet},
    {"SC_WormholesEndRet", onWormholesEndRet},
    {"SC_AddBootyBlessing", onAddBootyBlessing},
    {"SC_CombatBootyInfo", onCombatBootyInfo},
    {"SC_SynchronousBootyInfo", onSynchronousBootyInfo},
};

} // namespace
} // namespace qz::netclient
