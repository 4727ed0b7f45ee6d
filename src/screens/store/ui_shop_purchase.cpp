/*
 * Fills three top-up tiers and the bonus for a first top-up from the global shop settings, all in
 * the constructor, so later changes to them do not reach an open screen. The purchase buttons
 * share one handler, which shows a notice and does nothing more.
 */
#include "screens/store/ui_shop_purchase.h"

#include "core/format.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "rules/global.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiShopPurchase> kScreenClass("ui_shop_purchase.CUiShopPurchase");

constexpr int kTierCount = 3;

void onPurchase() {
    message::show("", "本次测试不开放充值，如有疑问请电话联系0550-31415926，祝您游戏愉快！", "ok");
}

} // namespace

CUiShopPurchase::CUiShopPurchase(const std::string& layout) : CWidget(layout) {
    onTap("exit", layout_mgr::back);
    // Tiers count from 1 in the settings and in the widget names alike: tier 2 fills points_2 and
    // belongs to purchase_2.
    for (int number = 1; number <= kTierCount; ++number) {
        const auto& tier = global::ShopPurchase.Charge.at(number);
        const Widget& panel = at(format("points_%d", number));
        panel.at("rmb1").setNumber(tier.rmb);
        panel.at("rmb2").setNumber(tier.ingot);
        panel.at("rmb3").setNumber(tier.presentIngot);
        onTap(format("purchase_%d", number), onPurchase);
    }

    for (const char* frame : {"1.out_line", "2.out_line", "3.out_line"})
        at(frame).setImage(global::qualityPath[Quality::Gold]);
    at("2.image").setImage(global::noHeroIcon);
    at("3.name").setText(format("%d银币", global::ShopPurchase.FirstCharge.money));
}

} // namespace qz
