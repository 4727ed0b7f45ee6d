#pragma once

#include "interface/widget.h"

namespace qz {

/// The announcement board. It is hidden at first.
class HomeBoard : public CWidget {
public:
    /// `onClosed` runs when the player has closed the board.
    explicit HomeBoard(std::function<void()> onClosed);

private:
    void onCloseGameBoard();

    std::function<void()> mOnClosed;
};

} // namespace qz
