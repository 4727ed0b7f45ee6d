/*
 * Lists the entries of the gift-pack group and sells them one pack per purchase. The entries are
 * read once at construction, and enter gives their number to the list, whose slot events come back
 * through answerSlot to updateChild. A tap on a row leads by its index to the purchase question or
 * to the pack's contents.
 */
#include "screens/store/ui_shop_gift.h"

#include <cmath>

#include "core/format.h"
#include "interface/controls/ui_helper.h"
#include "interface/gift_bag.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/shop.h"
#include "screens/store/ui_shop.h"
#include "settings/item_tables.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiShopGift> kScreenClass("ui_shop_gift.CUiShopGift");

} // namespace

CUiShopGift::CUiShopGift(const std::string& layout)
    : CWidget(layout), mShopInfos(shop::entriesOf(settings::kGiftPackGroup)),
      mList(ui_helper::createListView(*this, "panel", "layouts/shop_gift_slots.json", 0)) {
    assignWidgetEvent(mList, &CUiShopGift::onPanelListEvent);
    onRowTap(mList, "purchase", &CUiShopGift::onPurchase);
    onRowTap(mList, "border", &CUiShopGift::onBorder);
}

void CUiShopGift::enter(const std::string&, const std::string&) {
    mList.initChildWithDataLength(static_cast<int>(mShopInfos.size()), true);
}

void CUiShopGift::refresh() {
    mList.refresh();
}

void CUiShopGift::onPanelListEvent(Widget&, WidgetEvent event) {
    shop::answerSlot(mList, event, [this](Widget& row, int index) { updateChild(row, index); });
}

void CUiShopGift::updateChild(Widget& row, int index) {
    shop::drawRow(row, *mShopInfos.at(index), Quality::Gold, "limit_Clone");
}

void CUiShopGift::onPurchase(int index) {
    const settings::ShopGiftRow& pack = *mShopInfos.at(index);
    // The signed total for one pack, not info.price: buyAt tests it, and the question below names
    // the same sum.
    const std::int64_t price = shop::Offer(pack).total(1);
    if (!CUiShop::buyAt(pack, price))
        return;

    // The sign picks the currency's name and is then dropped, so -500 reads as 500 银币.
    std::string question =
        format("花费【%d %s】购买：\n", std::abs(price), price > 0 ? "星元" : "银币");
    for (const auto& [id, count] : pack.goods)
        question += format("%s %d个 ", settings::Item.at(id).name, count);
    // Only the pack's id is captured and sent, with no price or count; an answer other than yes
    // sends nothing.
    message::show(format("购买%s", pack.name), question, "yes+no", this,
                  [id = pack.id](const std::string& answer) {
                      if (answer == "yes")
                          network_mgr::send("CS_ShopBuy", Value::table({{"shopId", id}}));
                  });
}

void CUiShopGift::onBorder(int index) {
    gift_bag::show(gift_bag::listOf(mShopInfos.at(index)->goods), global::giftFont.shopGift[1]);
}

} // namespace qz
