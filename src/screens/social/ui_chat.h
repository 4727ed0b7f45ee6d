#pragma once

#include "interface/widget.h"

namespace qz {

/// The world chat, where a message costs a horn.
class CUiChat : public CWidget {
public:
    explicit CUiChat(const std::string& layout);

    /// Clears the input and the home screen's chat badge.
    void enter(const std::string& state, const std::string& previous) override;
    /// Selects the only tab, and shows the newest messages. The ways in run it after the switch.
    void Init();
    void onUpdateWorld();

private:
    void drawRow(Widget& row, int index);
    void onSend();

    Widget& mText;
    ListView& mListView;
};

} // namespace qz
