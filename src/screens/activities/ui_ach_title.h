#pragma once

#include <string>

#include "interface/widget.h"

namespace qz {

/// The achievement titles: a row for each track, and a panel with the details of one level.
class CUiAchTitle : public CWidget {
public:
    explicit CUiAchTitle(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    void drawRow(Widget& row, int index);
    void showDetail(int id, int level, int pictureLevel);

    void onTitleinfo(int index);
    void onLvInfor(int index, int pip);
    void onTitleinfoClose();
    void onTitleObtain();

    ListView& mListView;
    Widget& mExplain;
    Widget& mPrompt;
    /// The title whose details were shown last.
    int mTitleInfoId = 0;
};

} // namespace qz
