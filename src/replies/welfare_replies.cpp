// The answers to the sign-in calendar and to the welfare bags.

#include "base/log.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "platform/clock.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/records/player.h"
#include "rules/sign_in.h"
#include "screens/activities/ui_weal.h"

namespace qz::netclient {
namespace {

void onSignAddRet(const Value& msg) {
    if (accepted(msg))
        prompt::show(sign_in::rewardToast(msg["num"].asInt(), player().vip()));
}

void onGetWeakBagRet(const Value& msg) {
    // accepted() comes first, so a refusal is reported even when the reply has no id. An accepted
    // reply without a numeric id changes nothing.
    if (!accepted(msg) || !msg["id"].isNumber())
        return;
    const int id = msg["id"].asInt();
    // The time of receipt, by the local clock, is stored before the row is looked up. A bag
    // without a row is therefore recorded too; it only goes without onBagInfo, and the refresh
    // below follows in both cases.
    player().wealInfo().get().set(id, platform::clock::now());
    auto& screen = layout_mgr::get<CUiWeal>();
    if (const settings::WealBagRow* bag = settings::WealBag.find(id))
        screen.onBagInfo(*bag);
    else
        log::warn("the server granted welfare bag %d, which has no row", id);
    screen.refresh();
}

/// Carries nothing but its result.
constexpr auto onSignPrizeRet = onOpResult;

const Replies kReplies{
    {"SC_SignAddRet", onSignAddRet},
    {"SC_SignPrizeRet", onSignPrizeRet},
    {"SC_GetWealBagRet", onGetWeakBagRet},
};

} // namespace
} // namespace qz::netclient
