#pragma once

#include "interface/widget.h"

namespace qz {

/// The popup of a new player level. A rise waits here until autoInform() queues it.
class CUiUpGradeTips : public CWidget {
public:
    explicit CUiUpGradeTips(const std::string& layout);

    /// Replaces a rise that was not shown yet.
    void SetUpGrade(bool flag, int oldLv, int newLv);
    bool isCanUpGrade() const { return mupGradeFlag; }
    /// Queues the popup if a rise is waiting.
    void autoInform();

private:
    void setUpGradeBox();
    void onCloseMsgTips();

    bool mupGradeFlag = false;
    int mOldLv = 0;
    int mNewLv = 0;
};

} // namespace qz
