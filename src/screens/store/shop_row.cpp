/*
 * Picks one group's entries out of the settings table, draws an entry into a list row, and answers
 * a list that asks for a slot to be filled. A price carries its currency in its sign, which
 * drawPrice turns into the choice of controls to show. answerSlot checks the index and calls back
 * into the screen, which hands the entry to drawRow.
 */
#include "screens/store/shop_row.h"

#include <cmath>

#include "core/format.h"
#include "rules/global_resources.h"
#include "rules/shop.h"

namespace qz::shop {
namespace {

/// One of the row's two prices, in the currency of its sign; 0 shows none.
void drawPrice(engine::Widget& row, int place, std::int64_t price) {
    // Both pairs of controls are set on each call, so a row drawn before in the other currency
    // keeps nothing of it: -50 in place 1 hides price1 and icon1, and coin1 reads 50.
    const auto draw = [&](const char* label, const char* icon, bool shown) {
        row.at(format("%s%d", icon, place)).setVisible(shown);
        engine::Widget& amount = row.at(format("%s%d", label, place));
        amount.setVisible(shown);
        amount.setText(std::to_string(std::abs(price)));
    };
    draw("price", "icon", price > 0);
    draw("coin", "image", price < 0);
}

} // namespace

Entries entriesOf(std::string_view group) {
    Entries entries;
    // The pointers lead into the table itself, so they hold only while its rows stay put.
    for (const auto& [id, row] : settings::ShopGifts)
        if (row.group == group)
            entries.push_back(&row);
    return entries;
}

void drawRow(engine::Widget& row, const settings::ShopGiftRow& info, Quality frame,
             std::string_view limitCaption) {
    row.at("name").setText(info.name);
    row.at("icon").setImage(info.icon);
    row.at("content").setText(info.desc);
    row.at("out_line").setImage(global::qualityPath[frame]);

    const Offer offer(info);
    const bool hasListPrice = info.price != 0;
    // With a nonzero info.price, a sale of 100 and a total of 80 put 100 in place 1 and 80 in
    // place 2. Otherwise the total moves to place 1, and the 0 hides place 2.
    drawPrice(row, 1, hasListPrice ? info.sale : offer.total(1));
    drawPrice(row, 2, hasListPrice ? offer.total(1) : 0);
    row.at("no").setVisible(hasListPrice);
    row.at("name2").setVisible(hasListPrice);

    row.at("limit").setText(format("%d/%d", offer.cap(), info.limit));
    row.at("limit").setVisible(offer.isLimited());
    row.at(limitCaption).setVisible(offer.isLimited());
}

void answerSlot(engine::ListView& list, engine::WidgetEvent event,
                const std::function<void(engine::Widget&, int)>& updateChild) {
    engine::Widget* slot = list.getUpdateChild();
    if (!slot ||
        (event != engine::WidgetEvent::InitChild && event != engine::WidgetEvent::UpdateChild))
        return;
    const int index = list.getUpdateDataIndex();
    slot->setIndex(index);
    // Refused until it is drawn, so that a slot whose drawing fails is hidden.
    list.setUpdateSuccess(false);
    if (index < 0 || index >= list.getDataLength())
        return;
    updateChild(*slot, index);
    list.setUpdateSuccess(true);
}

} // namespace qz::shop
