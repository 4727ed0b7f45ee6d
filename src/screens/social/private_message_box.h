#pragma once

#include "interface/inner_popup.h"

#include <optional>
#include <string>

namespace qz {

/// The text of an input as it may be sent, with filtered words masked. Nothing, after a toast, when
/// it is empty.
std::optional<std::string> sendableText(const Widget& input);

/// The box in which a private message is written. Its screen owns it, as a member.
class PrivateMessageBox {
public:
    /// `host` is a full-screen panel of the screen.
    PrivateMessageBox(CWidget& screen, Widget& host);

    void open(std::string addressee);
    /// Discards what was typed.
    void close();

private:
    void onSend();

    InnerPopup mPopup;
    std::string mName;
};

} // namespace qz
