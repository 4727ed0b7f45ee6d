#pragma once

#include <string>

#include "interface/widget.h"

namespace qz {

/// The dialog that buys listening time for one of the oracle's sites.
class CUiListenAddTimePropmt : public CWidget {
public:
    explicit CUiListenAddTimePropmt(const std::string& layout);

    /// For the site `id`, with at most `count` purchases.
    void setUp(int id, int count);

private:
    int price() const;
    void setCount(int count);
    void onAdd();
    void onMinus();
    void onEnter();
    void onPurchase();

    int mAddId = 0;
    int mMaxCount = 1;
    int mAddCount = 1;
};

namespace prompt {
void listenAddTimePrompt(int site, int buyCount);
}

} // namespace qz
