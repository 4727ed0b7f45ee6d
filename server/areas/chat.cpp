// The world chat and private messages.
#include "rules/common_fun.h"
#include "rules/keyword_mgr.h"
#include "rules/records/social.h"
#include "server/area.h"
#include "server/mail.h"
#include "server/world.h"

namespace qz::server {
namespace {

constexpr int kLongestChatLine = 30;
constexpr int kLongestPrivateMessage = 40;
/// A mask is as long as its keyword, which may be longer than what it hides.
constexpr int kRoomForMasks = 2;

std::string filteredText(const Request& request, int longest) {
    const std::string text = request.text("msg");
    // Twice the nominal length is let through, 60 for the world chat and 80 for a private message,
    // measured on the text as it arrives, before alterWord() runs.
    expect(!text.empty() && common_fun::getStringLength(text) <= longest * kRoomForMasks);
    return keyword_mgr::alterWord(ekeyword::MulitChatLimit, text);
}

void chatToWorld(Request& request) {
    Role& role = request.role;
    request.refuseInReply();
    // The line is broadcast and not sent through replyOk(), so it carries `result` itself.
    const ChatLineView line(Value::table({{"result", eopr::Ok}}));
    line.setType(ChatType::PlayerChat);
    line.setMsg(filteredText(request, kLongestChatLine));
    line.setPlrId(role.id());
    line.setPlrName(role.player().name());
    line.setPlrLv(role.player().lv());
    line.setVip(role.player().vip());
    line.setCardId(role.player().icon());

    // Paid only once the text has been accepted, so a refused line costs nothing.
    role.payItem(GameSet.WorldChatProp);
    // reply() would push the role's changes by itself; a broadcast doesn't go through it.
    role.sync();
    role.world().broadcast("SC_ChatRet", line.value());
}

void chatInPrivate(Request& request) {
    // This handler doesn't call refuseInReply(), so its refusals travel as an OpResult. Success
    // has no reply of its own: the message goes out as mail.
    Role* addressee = request.role.world().findRole(request.text("name"));
    expect(addressee != nullptr, "PlayerNotFound");
    sendChatMail(*addressee, request.role, filteredText(request, kLongestPrivateMessage));
}

const AreaRegistration area({
    .name = "chat",
    .requests = {{"CS_ChatWorld", {chatToWorld, "SC_ChatRet"}}, {"CS_ChatPrivate", chatInPrivate}},
});

} // namespace
} // namespace qz::server
