// The shop's goods and packs, and the VIP gifts.
#include "rules/shop.h"

#include "platform/clock.h"
#include "server/area.h"

namespace qz::server {
namespace {

// Sells goods and packs by shop row, and hands out one gift for each VIP level. A purchase is
// checked against the offer's cap, paid, delivered and then counted, and the reply tells the
// client what to count on its side. Claimed gifts are marked in the role's record under their
// level.
void buy(Request& request) {
    Role& role = request.role;
    const settings::ShopGiftRow* entry = settings::ShopGifts.find(request.number("shopId"));
    expect(entry != nullptr);
    // Requests may leave the number out, which means one piece; a number that is sent must be at
    // least 1.
    const int num = request.payload.has("num") ? request.number("num", 1) : 1;
    const shop::Offer offer(*entry, role.player());
    expect(num <= offer.cap(), "LimitReached");

    // The sign tells the currency: 300 costs 300 rmb, while -500 costs 500 money.
    const std::int64_t price = offer.total(num);
    if (price > 0)
        role.payRmb(price);
    else
        role.payMoney(-price);
    for (const auto& [id, count] : entry->goods)
        role.give(id, count * num);

    // The client counts the purchase when the reply comes; after a push it would count twice.
    shop::countPurchase(role.player().shopLimits().at(entry->id), num);
    role.assumeKnown(PlayerView::kShopLimits);
    request.reply(
        "SC_ShopBuyRet",
        Value::table({{"shopId", entry->id}, {"num", num}, {"tm", platform::clock::now()}}));
}

// Levels below the player's own stay open to claim, each once.
void claimVipGift(Request& request) {
    Role& role = request.role;
    const int lv = request.number("lv");
    const settings::VipRightsRow* rights = settings::VipRights.find(lv);
    expect(rights != nullptr);
    expect(lv <= role.player().vip(), "VipTooLow");
    expect(!role.player().receiveVipGifts().has(lv), "AlreadyClaimed");

    role.addMoney(rights->money);
    for (const auto& [id, count] : rights->giftItems())
        if (count > 0)
            role.give(id, count);
    role.player().receiveVipGifts().set(lv, lv);
    request.reply("SC_ReceiveVipGiftRet", Value::table({{"lv", lv}}));
}

const AreaRegistration
    area({.name = "shop", .requests = {{"CS_ShopBuy", buy}, {"CS_ReceiveVipGift", claimVipGift}}});

} // namespace
} // namespace qz::server
