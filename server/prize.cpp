/*
 * Adds prizes together and turns them into the message forms, which differ in how items are keyed
 * and listed. Each form starts from the same record of currencies.
 */
#include "server/prize.h"

#include "rules/records/prize.h"

namespace qz::server {
namespace {

// The items table is there even when the prize has no items.
PrizeView withCurrencies(const Prize& prize, const char* itemsKey) {
    const PrizeView view(Value::table({{itemsKey, Value::table()}}));
    view.setMoney(prize.money);
    view.setRmb(prize.rmb);
    return view;
}

Value asMap(const Prize& prize, const char* itemsKey) {
    const Value record = withCurrencies(prize, itemsKey).value();
    for (const auto& [id, count] : prize.items)
        record[itemsKey].set(id, count);
    return record;
}

} // namespace

// Counts add up by id, an absent id starting from 0: {5: 2} plus {5: 1, 7: 3} is {5: 3, 7: 3}.
Prize& Prize::operator+=(const Prize& other) {
    money += other.money;
    rmb += other.rmb;
    for (const auto& [id, count] : other.items)
        items[id] += count;
    return *this;
}

Value Prize::listForm() const {
    const PrizeView view = withCurrencies(*this, PrizeView::kItemMap);
    for (const auto& [id, count] : items)
        view.appendItem({id, count});
    return view.value();
}

Value Prize::mapForm() const {
    return asMap(*this, PrizeView::kItemMap);
}

Value Prize::singularMapForm() const {
    return asMap(*this, PrizeView::kSingularItemMap);
}

} // namespace qz::server
