#pragma once

#include "interface/widget.h"

namespace qz {

/// The choice of any number of books for the skill upgrade to devour.
class CUiSkillAdd : public CWidget {
public:
    explicit CUiSkillAdd(const std::string& layout);

    /// Lists the books with these bag keys, none ticked.
    void onUpdataSkillMaterialListView(std::vector<int> lastSkill);

private:
    void drawRow(Widget& row, int index);
    void drawConfirmButton();

    void onChoose(int index, bool ticked);
    void onConfirm();

    ListView& mListView;
    /// The candidates' keys in row order.
    std::vector<int> mTrueSkill;
    /// The keys ticked in this visit, in the order of their ticks.
    std::vector<int> mChooseSkill;
};

} // namespace qz
