/*
 * Builds the reward popup and remembers it so that it can be closed from elsewhere. show() hands
 * the message-box queue a closure, which calls giftBagShow() when it runs; that creates the dialog
 * and stores its handle in the module state for close(). The list helpers take and return lists by
 * value, so calls can be chained.
 */
#include "interface/gift_bag.h"

#include <utility>

#include "base/import.h"
#include "consts/game_set.h"
#include "interface/all_message_box.h"
#include "interface/scene.h"
#include "interface/ui_gift_bag.h"
#include "interface/zorder.h"
#include "rules/global_resources.h"

namespace qz::gift_bag {
namespace {

struct State {
    engine::Handle<CWidget> popup;
};

const Module<State> state("interface.gift_bag");

} // namespace

void show(GiftList giftlist, const global::GiftTitle& font) {
    all_message_box::addMessageBox(msgType::GiftBag,
                                   [giftlist = std::move(giftlist), font]() -> CWidget& {
                                       // The closure is not mutable, so the list is copied here
                                       // and the closure keeps its own.
                                       return giftBagShow(giftlist, font);
                                   });
}

CWidget& giftBagShow(GiftList giftlist, const global::GiftTitle& font) {
    auto& popup = scene::instance().add<CUiGiftBag>("layouts/gift_bag.json");
    popup.setZOrder(zorder::NoviceGuide);
    popup.Init(std::move(giftlist), font);
    state->popup = engine::Handle<CWidget>(popup);
    return popup;
}

void close() {
    // The stored handle is emptied before the popup is destroyed, so a second close() finds
    // nothing to do.
    if (const engine::Handle<CWidget> popup = std::exchange(state->popup, {}))
        popup->destroy();
}

GiftList listOf(const std::vector<settings::ItemCount>& items) {
    GiftList gifts;
    for (const auto& [id, count] : items)
        gifts.push_back({id, count});
    return withoutEmpty(std::move(gifts));
}

GiftList withCurrencies(GiftList items, int money, int rmb) {
    items.push_back({GameSet.MoneyId, money});
    items.push_back({GameSet.GoldId, rmb});
    return items;
}

GiftList withoutEmpty(GiftList giftlist) {
    // Negative counts go too: 3, 0 and -1 leave just the 3.
    std::erase_if(giftlist, [](const Gift& gift) { return gift.num <= 0; });
    return giftlist;
}

} // namespace qz::gift_bag
