#pragma once

#include <string>

#include "interface/widget.h"

namespace qz {

/// The top-up tiers and the bonus for a first top-up. Top-up is closed: its buttons send nothing.
class CUiShopPurchase : public CWidget {
public:
    explicit CUiShopPurchase(const std::string& layout);
};

} // namespace qz
