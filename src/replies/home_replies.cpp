// The prizes of the home screen: the login lottery and the water ball.

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/global.h"
#include "rules/records/player.h"
#include "screens/shell/ui_home.h"
#include "settings/item_tables.h"

namespace qz::netclient {
namespace {

// Passed to prompt::show() as the time for which the prize stays visible.
constexpr double kPrizeToastSeconds = 1.5;

// A refusal is dropped silently here, whereas onUpMainPrizeRet shows it as a toast.
void onLoadLotteryRet(const Value& msg) {
    if (isOk(msg))
        layout_mgr::get<CUiHome>().onChooseLotteryRet(msg);
}

// What `value` means depends on the type: an amount for money, stamina and the like, but the
// item's id for Item. Money with 200 gives "恭喜获得奖励200银币".
std::string describePrize(MainPrizeType type, int value) {
    const std::string congratulation = "恭喜获得奖励";
    switch (type) {
    case MainPrizeType::Money:
        return congratulation + format("%d银币", value);
    case MainPrizeType::Rmb:
        return congratulation + format("%d星元", value);
    case MainPrizeType::Item:
        // An id without a row falls through to the bare congratulation, as does an unlisted type.
        if (const settings::ItemRow* item = settings::Item.find(value))
            return congratulation + item->name;
        break;
    case MainPrizeType::Stamina:
        return congratulation + format("%d点体力", value);
    case MainPrizeType::Energy:
        return congratulation + format("%d点精力", value);
    // The tip replaces the whole text, congratulation included, and depends on the player's level
    // as well as on the value.
    case MainPrizeType::Tips:
        return global::MainPrize.tipFor(player().lv(), value);
    }
    return congratulation;
}

void onUpMainPrizeRet(const Value& msg) {
    if (!isOk(msg))
        return showResultToast(msg);
    const Value prize = msg["prize"];
    prompt::show(describePrize(prize["type"].asEnum<MainPrizeType>(), prize["value"].asInt()),
                 kPrizeToastSeconds);
}

const Replies kReplies{
    {"SC_LoadLotteryRet", onLoadLotteryRet},
    {"SC_MainPrizeRet", onUpMainPrizeRet},
};

} // namespace
} // namespace qz::netclient
