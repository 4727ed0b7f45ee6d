#pragma once

#include <optional>
#include <string>

#include "interface/widget.h"

namespace qz {

/// The text of an input as it may be sent, with filtered words masked. Nothing, after a toast, when
/// it is empty.
std::optional<std::string> sendableText(const Widget& input);

/// The box in which a private message is written. It starts hidden.
class CPrivateMessageBox : public CWidget {
public:
    CPrivateMessageBox();

    void open(std::string addressee);

private:
    void onSend();
    void close();

    std::string mName;
};

} // namespace qz
