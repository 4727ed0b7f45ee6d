#pragma once

#include "interface/widget.h"

namespace qz {

/// The star field behind most states.
class CUiBackground : public CWidget {
public:
    explicit CUiBackground(const std::string& layout);
};

} // namespace qz
