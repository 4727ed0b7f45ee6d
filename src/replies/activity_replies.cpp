// The answers to the pages of the activities hub and to the worm hole's games.

#include "interface/layout_mgr.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "screens/activities/ui_active.h"

namespace qz::netclient {
namespace {

void onEatRet(const Value& msg) {
    if (isOk(msg))
        layout_mgr::get<CUiActive>().onEatRet(msg);
}

const Replies kReplies{
    {"SC_EatRet", onEatRet},
};

} // namespace
} // namespace qz::netclient
