#pragma once

#include <string>

#include "interface/widget.h"

namespace qz {

/// The player's way to the next VIP level, and each level's privileges and gift.
class CUiShopVip : public CWidget {
public:
    explicit CUiShopVip(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void refresh();

private:
    void onPanelListEvent(Widget& list, WidgetEvent event);

    ListView& mList;
};

} // namespace qz
