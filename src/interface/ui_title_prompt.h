#pragma once

#include "interface/widget.h"

namespace qz {

namespace settings {
struct TitleRow;
}

/// The popup that announces a newly earned title; open it through prompt::showTitlePrompt.
class CUiTitlePrompt : public CWidget {
public:
    explicit CUiTitlePrompt(const std::string& layout);

    void drawTitle(const settings::TitleRow& info, int lv);

private:
    void onCloseWidget();
};

} // namespace qz
