/*
 * Turns taps on the shop's tabs into layout states, and tests a purchase before a screen sends it.
 * The tabs hold no selection of their own: process compares the layout state with each marked tab,
 * so a switch made elsewhere shows too. buyAt only tests and explains; sending the purchase is
 * left to the caller.
 */
#include "screens/store/ui_shop.h"

#include <algorithm>

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "rules/shop.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiShop> kScreenClass("ui_shop.CUiShop");
const layout_mgr::ScreenClass<CUiShopBoon> kBoonClass("ui_shop_boon.CUiShopBoon");

constexpr std::string_view kPanels[] = {"boon", "gift", "goods", "hotel", "purchase", "vip"};

struct MarkedTab {
    const char* name;
    const char* state;
    const char* caption;
    const char* currentCaption;
};

constexpr MarkedTab kMarkedTabs[] = {
    {"vip", "shop_vip", "loadui/widgets/words_vip.png", "loadui/widgets/words_vip_x.png"},
    {"gift", "shop_gift", "loadui/widgets/words_gift.png", "loadui/widgets/words_gift_x.png"},
    {"goods", "shop_goods", "loadui/widgets/words_tools.png", "loadui/widgets/words_tools_x.png"},
};

} // namespace

CUiShop::CUiShop(const std::string& layout) : CWidget(layout) {
    for (const char* tab : {"vip", "gift", "goods", "purchase"})
        onTap(format("Panel.%s", tab), &CUiShop::switchPanel, tab);
}

void CUiShop::enter(const std::string&, const std::string&) {
    // Counting nothing rolls the records of earlier days over.
    for (const ShopLimitView& record : player().shopLimits().all())
        shop::countPurchase(record, 0);
}

void CUiShop::process(double) {
    const std::string state = layout_mgr::state();
    for (const MarkedTab& tab : kMarkedTabs) {
        // A state that is not in the table, such as shop_purchase, leaves all these tabs unmarked.
        const bool isCurrent = state == tab.state;
        at(tab.name).setSelected(isCurrent);
        at(tab.name).at("image").setImage(isCurrent ? tab.currentCaption : tab.caption);
    }
}

void CUiShop::reset() {
    switchPanel("vip");
    // Marked at once, without waiting for the next process.
    at("vip").setSelected(true);
}

void CUiShop::switchPanel(std::string_view name) {
    if (std::ranges::count(kPanels, name) > 0)
        layout_mgr::switchState(format("shop_%s", name));
}

bool CUiShop::buyItem(const settings::ShopGiftRow& info, int sum) {
    // Widened before multiplying, since 60000 * 50000 = 3000000000 would not fit a 32-bit int. The
    // sign, and with it the currency, is kept.
    return buyAt(info, std::int64_t{info.price} * sum);
}

bool CUiShop::buyAt(const settings::ShopGiftRow& info, std::int64_t price) {
    const shop::Offer offer(info);
    // Stock is tested first, so a sold-out entry is not answered with an offer to top up.
    if (offer.isSoldOut()) {
        message::show("卖光了，亲", "亲，物品存货不足，请明天再来！", "cancel");
        return false;
    }
    if (offer.canPay(price))
        return true;

    if (price < 0) {
        message::show("银币不足", "你当前持有的银币数量不足！", "cancel");
        return false;
    }
    message::show("星元不足", "你当前持有的星元数量不足，是否前往充值？", "deposit+cancel", nullptr,
                  [](const std::string& answer) {
                      // The handler captures nothing and calls a static method, so it depends on
                      // no screen object.
                      if (answer == "deposit")
                          switchPanel("purchase");
                  });
    return false;
}

} // namespace qz
