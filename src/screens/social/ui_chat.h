#pragma once

#include "interface/widget.h"

namespace qz {

/// The world chat, where a message costs a horn.
class CUiChat : public CWidget {
public:
    explicit CUiChat(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Selects the only tab, and shows the newest messages. Entering does it.
    void Init();
    void onUpdateWorld();

private:
    void drawRow(Widget& row, int index);
    void onSend();

    Widget& mText;
    ListView& mListView;
};

} // namespace qz
