#pragma once

#include <array>

#include "interface/widget.h"

namespace qz {

/// The body of a message box; open it through `message`.
class CUiMessage : public CWidget {
public:
    /// The tokens of the left, the middle and the right button; empty for no button.
    using Style = std::array<std::string, 3>;
    using Callback = std::function<void(const std::string& token)>;

    explicit CUiMessage(const std::string& layout);

    /// A press closes the box, and then calls `callback`.
    void setup(std::string_view content, Style style, Callback callback);
    /// Makes the box release the popup queue's open entry as it closes.
    void markQueued() { mQueued = true; }

private:
    void onButtonPress(std::size_t position);

    Style mStyle;
    Callback mCallback;
    bool mQueued = false;
};

} // namespace qz
