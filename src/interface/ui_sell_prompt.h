#pragma once

#include "interface/widget.h"

namespace qz {

/// A question with a price. Its buttons are numbered: 1 `exit`, 2 `cancle`, 3 `enter`.
class CUiSellPrompt : public CWidget {
public:
    explicit CUiSellPrompt(const std::string& layout);

    void setup(std::string_view content, double price, std::function<void(int)> callback);

private:
    void onButtonPress(int idx);

    std::function<void(int)> mMessageInfo;
};

/// The question before a premium make differs only in its layout.
using CUiEquipMakePropmt = CUiSellPrompt;

} // namespace qz
