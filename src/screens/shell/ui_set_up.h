#pragma once

#include "interface/widget.h"

namespace qz {

/// The settings: the player's three switches, the way to help and the board, and the log-out.
class CUiSetUp : public CWidget {
public:
    explicit CUiSetUp(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;

private:
    void onReSet();
};

} // namespace qz
