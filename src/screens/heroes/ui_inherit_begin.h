#pragma once

#include "interface/widget.h"

namespace qz {

/// The start of an inheritance: the destination, and an empty place for the fodder.
class CUiInheritBegin : public CWidget {
public:
    explicit CUiInheritBegin(const std::string& layout);

    /// Shows the destination that the hero list has recorded.
    void onUpdataHeroInfo();
};

} // namespace qz
