// Purchases, VIP gifts, top-ups and the tavern.

#include "base/log.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "replies/netclient.h"
#include "replies/op_results.h"
#include "rules/global_resources.h"
#include "rules/reward_list.h"
#include "rules/shop.h"
#include "screens/store/ui_shop_gift.h"
#include "screens/store/ui_shop_goods.h"
#include "screens/store/ui_shop_hotel.h"
#include "screens/store/ui_shop_vip.h"

namespace qz::netclient {
namespace {

void onShopBuyRet(const Value& msg) {
    const int shopId = msg["shopId"].asInt();
    const settings::ShopGiftRow* entry = settings::ShopGifts.find(shopId);
    // Without a row there is no name to show, and the purchase is not counted either.
    if (!entry)
        return log::warn("服务器发来无效的商店id：%d", shopId);

    // A reply without a number stands for one piece.
    const int num = msg["num"].asInt(1);
    const ShopLimitView record = player().shopLimits().at(shopId);
    // The server's tm is written only when the item has no record yet; later purchases keep the
    // one they find. It comes before countPurchase, which works on the same record.
    if (!record)
        record.setTm(msg["tm"].asInt64());
    shop::countPurchase(record, num);

    layout_mgr::update(&CUiShopGift::refresh);
    layout_mgr::update(&CUiShopGoods::refresh);
    // With num 3 the toast names the number, with num 1 only the item.
    prompt::show(num > 1 ? format("购买%d个%s成功！", num, entry->name)
                         : format("购买%s成功！", entry->name));
}

void onReceiveVipGiftRet(const Value& msg) {
    const int lv = msg["lv"].asInt();
    // The level is both key and value: the gift of VIP 3 is stored as 3 under 3. The refresh comes
    // after it, so the screen draws the new state.
    player().receiveVipGifts().set(lv, lv);
    layout_mgr::update(&CUiShopVip::refresh);
    prompt::show(format("领取VIP %d礼包成功", lv));
}

void onPurchaseRmbRet(const Value& msg) {
    const PrizeView prize(msg);
    // The presence of the item map decides, not its contents: with it the rewards open in a gift
    // bag, without it a toast names the amount.
    if (prize.has(PrizeView::kItemMap))
        gift_bag::show(purchaseRewardList(prize), global::giftFont.purchaseRmbGift[1]);
    else
        prompt::show(format("获得%d星元", prize.rmb()));
}

void onSummonCardRet(const Value& msg) {
    layout_mgr::update(&CUiShopHotel::onSummonCardRet, msg["got_card"].asInt(),
                       msg["new_card"].asInt());
}

/// The redraw also takes back the look that the button took for a request that was refused.
void settleLock(const Value& msg, bool locked) {
    const Value name = msg["name"];
    // A reply without a name has no lock to change.
    if (accepted(msg) && name.isString()) {
        const FlagMap locks = player().summonInfo().locks();
        if (locked)
            locks.set(name);
        else
            locks.erase(name);
    }
    layout_mgr::get<CUiShopHotel>().refresh();
}

void onSummonLockRet(const Value& msg) {
    settleLock(msg, true);
}

void onSummonUnLockRet(const Value& msg) {
    settleLock(msg, false);
}

const Replies kReplies{
    {"SC_ShopBuyRet", onShopBuyRet},         {"SC_ReceiveVipGiftRet", onReceiveVipGiftRet},
    {"SC_PurchaseRmbRet", onPurchaseRmbRet}, {"SC_SummonCardRet", onSummonCardRet},
    {"SC_SummonLockRet", onSummonLockRet},   {"SC_SummonUnLockRet", onSummonUnLockRet},
};

} // namespace
} // namespace qz::netclient
