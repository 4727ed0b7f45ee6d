#pragma once

#include "interface/widget.h"

namespace qz {

/// The bar along the top: the player's head, level, currencies, stamina and energy.
class CUiStatus : public CWidget {
public:
    explicit CUiStatus(const std::string& layout);

    /// Redraws the bar from the player record.
    void onUpdataInfor();
};

} // namespace qz
