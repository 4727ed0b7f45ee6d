#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interface/widget.h"

namespace qz {
namespace settings {
struct ShopGiftRow;
}

/// The tab strip of the shop's states, and the check that stands before every purchase.
class CUiShop : public CWidget {
public:
    explicit CUiShop(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void process(double nowTick) override;

    /// Opens the VIP tab.
    void reset();
    /// "vip", "gift", "goods", "purchase", "hotel" or "boon"; any other name does nothing.
    static void switchPanel(std::string_view name);

    /// Whether `sum` units may be bought at the entry's flat price. If not, a box says why.
    static bool buyItem(const settings::ShopGiftRow& info, int sum);
    /// The same for a given signed price.
    static bool buyAt(const settings::ShopGiftRow& info, std::int64_t price);
};

/// A tab that has no content yet, and that no control leads to.
class CUiShopBoon : public CWidget {
public:
    using CWidget::CWidget;
};

} // namespace qz
