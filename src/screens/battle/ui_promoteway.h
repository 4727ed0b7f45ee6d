#pragma once

#include "interface/widget.h"

namespace qz {

/// The ways to grow stronger: shortcuts that are offered over any state after a lost battle.
class CUiPromoteWay : public CWidget {
public:
    explicit CUiPromoteWay(const std::string& layout);

    /// Shows the box, unless a guide is running.
    void displaybox();
    /// Whether the box is up; screens ignore shakes meanwhile.
    static bool isUp();

private:
    void drawRow(Widget& row, int index);
    void onGo(int index);
};

} // namespace qz
