#pragma once

#include "interface/widget.h"

namespace qz {

/// The cards that other players lend, from which the formation screen gets its sixth head.
class CUiReinforcementsList : public CWidget {
public:
    explicit CUiReinforcementsList(const std::string& layout);
};

/// One card of that list as a screen of its own, which swallows taps.
class CUiReinforcements : public CWidget {
public:
    explicit CUiReinforcements(const std::string& layout);
};

} // namespace qz
