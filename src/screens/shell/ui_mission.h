#pragma once

#include "interface/widget.h"

namespace qz {

// The game has no missions yet, and nothing leads to these two screens.

class CUiMission : public CWidget {
public:
    using CWidget::CWidget;
};

class CUiMissionList : public CWidget {
public:
    explicit CUiMissionList(const std::string& layout);
};

} // namespace qz
