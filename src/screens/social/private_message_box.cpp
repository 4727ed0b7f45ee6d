/*
 * Lets the player write a private message in a popup and sends it to the name given to open().
 * Sending also closes the box and clears its input, while an empty input brings a toast and leaves
 * the box open.
 */
#include "screens/social/private_message_box.h"

#include "interface/prompt.h"
#include "network/network_mgr.h"
#include "rules/keyword_mgr.h"

namespace qz {

std::optional<std::string> sendableText(const Widget& input) {
    if (input.text().empty()) {
        prompt::show("发送失败，发送消息为空");
        return std::nullopt;
    }
    return keyword_mgr::alterWord(ekeyword::MulitChatLimit, input.text());
}

PrivateMessageBox::PrivateMessageBox(CWidget& screen, Widget& host)
    : mPopup(screen, host, "layouts/chat_msg.json") {
    // Both handlers keep a pointer to this object, so it must stay at the same address for as long
    // as the screen can call them.
    screen.onTap(mPopup.at("msg.ensure"), [this] { onSend(); });
    screen.onTap(mPopup.at("msg.close"), [this] { close(); });
}

void PrivateMessageBox::open(std::string addressee) {
    mName = std::move(addressee);
    mPopup.at("name").setText(mName);
    mPopup.open();
}

void PrivateMessageBox::close() {
    mPopup.at("msg.TextField").setText("");
    mPopup.hide();
}

void PrivateMessageBox::onSend() {
    if (const auto text = sendableText(mPopup.at("msg.TextField"))) {
        network_mgr::send("CS_ChatPrivate", Value::table({{"name", mName}, {"msg", *text}}));
        close();
    }
}

} // namespace qz
