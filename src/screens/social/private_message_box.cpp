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

CPrivateMessageBox::CPrivateMessageBox() : CWidget("layouts/chat_msg.json") {
    setVisible(false);
    onTap("msg.ensure", &CPrivateMessageBox::onSend);
    onTap("msg.close", &CPrivateMessageBox::close);
}

void CPrivateMessageBox::open(std::string addressee) {
    mName = std::move(addressee);
    at("name").setText(mName);
    setVisible(true);
}

void CPrivateMessageBox::onSend() {
    if (const auto text = sendableText(at("msg.TextField"))) {
        network_mgr::send("CS_ChatPrivate", Value::table({{"name", mName}, {"msg", *text}}));
        close();
    }
}

void CPrivateMessageBox::close() {
    at("msg.TextField").setText("");
    setVisible(false);
}

} // namespace qz
