#pragma once

#include "interface/widget.h"

namespace qz {

/// The help: a glossary, and three tabs of advice whose rows lead to the screens that they name.
class CUiHelpList : public CWidget {
public:
    explicit CUiHelpList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    /// Tabs count from 0 here.
    void updateInfo(int tab);
    void updateData(Widget& row, int index);
    void onGo(int index);

    ListView& mList;
    int mTab = 0;
};

} // namespace qz
