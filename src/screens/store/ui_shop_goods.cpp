/*
 * Lists the goods group sorted by quality and price, and asks in a box how many units to buy.
 * onPurchase picks the entry; the box's handlers then work on that entry and on the count, which
 * they change through setSum so that the box is redrawn with it. The count may be 0 while the
 * player types, and onEnterMend refuses it. Confirming sends the entry's id and the count.
 */
#include "screens/store/ui_shop_goods.h"

#include <algorithm>
#include <cmath>

#include "core/strings.h"
#include "engine/widgets/edit_box.h"
#include "interface/common_fun_display.h"
#include "interface/controls/ui_helper.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/shop.h"
#include "screens/store/ui_shop.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

using settings::ShopGiftRow;

const layout_mgr::ScreenClass<CUiShopGoods> kScreenClass("ui_shop_goods.CUiShopGoods");

constexpr std::string_view kDailyLimitToast = "达到今日购买上限";
constexpr std::string_view kPurchaseLimitToast = "达到每次购买上限";

const settings::ItemRow& itemOf(const ShopGiftRow& info) {
    // The first of the goods stands for the whole entry in sorting, name colour and frame.
    return settings::Item.at(info.goods.at(0).id);
}

bool sortGoods(const ShopGiftRow* a, const ShopGiftRow* b) {
    // Highest quality first, then highest signed price, so silver prices come last within a
    // quality: 50, 20, -300. Ties keep their rising ids through the stable sort.
    return std::pair(itemOf(*a).quality, a->price) > std::pair(itemOf(*b).quality, b->price);
}

shop::Entries sortedGoods() {
    shop::Entries goods = shop::entriesOf(settings::kGoodsGroup);
    std::ranges::stable_sort(goods, sortGoods);
    return goods;
}

/// Whether `count` units have a price that the player can pay. A toast tells what falls short.
bool canPayFor(const shop::Offer& offer, int count) {
    const std::int64_t total = offer.total(count);
    // A payable total of 0 is refused too, and without a toast.
    if (offer.canPay(total))
        return total != 0;
    prompt::show(total > 0 ? "亲，你的星元数量不够哦！" : "亲，你的银币数量不够哦！");
    return false;
}

} // namespace

CUiShopGoods::CUiShopGoods(const std::string& layout)
    : CWidget(layout), mShopInfos(sortedGoods()),
      mList(ui_helper::createListView(*this, "panel", "layouts/shop_goods_slots.json", 0)),
      mMessageBox(*this, at("shop_view"), "layouts/shop_mend.json") {
    assignWidgetEvent(mList, &CUiShopGoods::onPanelListEvent);
    onRowTap(mList, "purchase", &CUiShopGoods::onPurchase);
    onTap(mMessageBox.at("exit"), &CUiShopGoods::onCloseMsgBox);
    onTap(mMessageBox.at("add"), &CUiShopGoods::onAddMend);
    onTap(mMessageBox.at("minus"), &CUiShopGoods::onMinusMend);
    onTap(mMessageBox.at("min"), &CUiShopGoods::onMin);
    onTap(mMessageBox.at("max"), &CUiShopGoods::onMax);
    onTap(mMessageBox.at("enter"), &CUiShopGoods::onEnterMend);
    onTap(mMessageBox.at("top_up"), &CUiShopGoods::onTop_up);
    mMessageBox.root().at<engine::EditBox>("sum").setDelegate(
        {.changed = [this](engine::EditBox&, const std::string& text) { onImportSum(text); }});
    mMessageBox.at("enter.Label_Clone").setImage(global::SureButtonImage.Normal);
}

void CUiShopGoods::enter(const std::string&, const std::string&) {
    // A box left open on an earlier visit is put away first.
    onCloseMsgBox();
    mList.initChildWithDataLength(static_cast<int>(mShopInfos.size()), true);
}

void CUiShopGoods::refresh() {
    mList.refresh();
}

void CUiShopGoods::onPanelListEvent(Widget&, WidgetEvent event) {
    shop::answerSlot(mList, event, [this](Widget& row, int index) { updateChild(row, index); });
}

void CUiShopGoods::updateChild(Widget& row, int index) {
    const ShopGiftRow& info = *mShopInfos.at(index);
    shop::drawRow(row, info, itemOf(info).quality, "limit_Clone_Clone");
    common_fun::setNameColor(row.at("name"), itemOf(info).quality);
}

void CUiShopGoods::onUpdataInfo() {
    const settings::ItemRow& item = itemOf(*mGoodInfo);
    mMessageBox.at("goods_name").setText(mGoodInfo->name);
    common_fun::setNameColor(mMessageBox.at("goods_name"), item.quality);
    mMessageBox.at("goods.out_line").setImage(global::qualityPath[item.quality]);
    mMessageBox.at("goods.icon").setImage(item.icon);
    // A count of 0 leaves the field blank.
    mMessageBox.at("sum").setText(mSum == 0 ? "" : std::to_string(mSum));

    const std::int64_t total = shop::Offer(*mGoodInfo).total(mSum);
    for (const char* name : {"money_iamge_Clone", "money"})
        mMessageBox.at(name).setVisible(total > 0);
    for (const char* name : {"image", "coin"})
        mMessageBox.at(name).setVisible(total < 0);
    // At 0 both pairs are hidden, and the text goes to the hidden coin.
    mMessageBox.at(total > 0 ? "money" : "coin").setText(std::to_string(std::abs(total)));
}

void CUiShopGoods::setSum(int sum) {
    mSum = sum;
    onUpdataInfo();
}

void CUiShopGoods::onPurchase(int index) {
    // Must be set before setSum, whose redraw reads it.
    mGoodInfo = mShopInfos.at(index);
    if (!CUiShop::buyItem(*mGoodInfo, 1))
        return;
    setSum(1);
    mMessageBox.popIn("shop_mend");
}

void CUiShopGoods::onImportSum(const std::string& text) {
    const shop::Offer offer(*mGoodInfo);
    // Kept as a double until it is known to be within the cap, so a huge number does not reach the
    // cast to int. With a cap of 5, 12.7 becomes 5 with a toast, 3.7 becomes 3, and unreadable
    // text or a negative number becomes 0.
    const double wanted = std::floor(core::parseNumber(text).value_or(0));
    if (wanted > offer.cap()) {
        prompt::show(offer.isLimited() ? kDailyLimitToast : kPurchaseLimitToast);
        setSum(offer.cap());
    } else {
        setSum(wanted > 0 ? static_cast<int>(wanted) : 0);
    }
}

void CUiShopGoods::onMax() {
    setSum(shop::Offer(*mGoodInfo).mostAffordableFrom(mSum));
}

void CUiShopGoods::onMin() {
    setSum(1);
}

void CUiShopGoods::onMinusMend() {
    if (mSum > 1)
        setSum(mSum - 1);
}

void CUiShopGoods::onAddMend() {
    const shop::Offer offer(*mGoodInfo);
    // The order picks the toast: at kMostAtOnce the per-purchase limit is named, even when the
    // entry's cap is reached as well.
    if (mSum >= shop::kMostAtOnce)
        prompt::show(kPurchaseLimitToast);
    else if (mSum >= offer.cap())
        prompt::show(kDailyLimitToast);
    else if (canPayFor(offer, mSum + 1))
        setSum(mSum + 1);
}

void CUiShopGoods::onEnterMend() {
    if (mSum <= 0)
        return prompt::show("购买数量出现异常");
    // canPayFor tests the offer's total for the count; buyItem tests the stock and the flat price.
    if (!canPayFor(shop::Offer(*mGoodInfo), mSum) || !CUiShop::buyItem(*mGoodInfo, mSum))
        return;
    // If the send reports failure, the box stays open with its count.
    if (network_mgr::send("CS_ShopBuy", Value::table({{"shopId", mGoodInfo->id}, {"num", mSum}})))
        onCloseMsgBox();
}

void CUiShopGoods::onTop_up() {
    onCloseMsgBox();
    CUiShop::switchPanel("purchase");
}

void CUiShopGoods::onCloseMsgBox() {
    mMessageBox.hide();
}

} // namespace qz
