#pragma once

#include "interface/widget.h"
#include "screens/items/item_popups.h"

namespace qz {

/// The skills tab of the bag: every book, best first.
class CUiSkillList : public CWidget {
public:
    explicit CUiSkillList(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    void onUpdataSkillInfor(bool fromTop = false);
    /// The books' keys, best first, as the last rebuild left them.
    const std::vector<int>& getAllSkillList() const { return mAllSkill; }

private:
    void onUpdataSkillNode(Widget& row, int index);

    void onSkillInfor(int index);
    void onSkillInforEnter();
    void onUpGrade(int index);

    ItemView bookAt(int index) const;
    bool hasOtherBooks() const { return mAllSkill.size() > 1; }

    ListView& mListView;
    SkillPopup mSkillInfor;
    /// The books' keys in row order.
    std::vector<int> mAllSkill;
};

} // namespace qz
