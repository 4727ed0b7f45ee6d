/*
 * Turns a text and a style string into a message box, either queued or at once. placeButtons()
 * checks the style and assigns its tokens to the buttons, openBox() creates the dialog and guards
 * the callback, and show() and directShow() differ in when that happens. confirm() and
 * showOpResult() build on show().
 */
#include "interface/message.h"

#include <algorithm>

#include "base/log.h"
#include "core/strings.h"
#include "core/trap.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "interface/prompt.h"
#include "interface/sender.h"
#include "interface/ui_message.h"
#include "settings/system_tables.h"

namespace qz::message {
namespace {

struct Token {
    std::string_view name;
    std::string_view caption;
};

constexpr Token kTokens[] = {
    {"ok", "确定"},      {"yes", "是"},      {"no", "否"},         {"cancel", "取消"},
    {"deposit", "充值"}, {"ignore", "忽略"}, {"purchase", "购买"}, {"retry", "重试"},
};

// Ignores case, so "OK" passes as well; the callback still gets the token as the style spelt it.
bool isToken(const std::string& text) {
    return std::any_of(std::begin(kTokens), std::end(kTokens), [&](const Token& token) {
        return core::toUpper(token.name) == core::toUpper(text);
    });
}

// The fields stand for left, middle and right. "ok" alone goes to the middle and so confirms;
// "yes+no" puts yes on the left and no on the right, where it cancels.
CUiMessage::Style placeButtons(std::string_view style) {
    require(!style.empty(), "Please specify message button-sytle");
    const auto tokens = core::split(style, "+");
    for (const std::string& token : tokens) {
        if (!isToken(token))
            fail("invalid style: " + token);
    }
    if (tokens.size() == 1)
        return {"", tokens[0], ""};
    if (tokens.size() == 2)
        return {tokens[0], "", tokens[1]};
    return {tokens[0], tokens[1], tokens[2]};
}

struct Request {
    std::string content;
    CUiMessage::Style buttons;
    Sender sender;
    Callback callback;
};

CUiMessage& openBox(const Request& request) {
    auto& box = prompt::openDialog<CUiMessage>("layouts/message.json");
    // The box outlives this call, so it holds a copy of the request. The sender is tested when a
    // button is pressed, not when the box opens, since it may go away in between.
    box.setup(request.content, request.buttons, [request](const std::string& token) {
        if (request.callback && !request.sender.isGone())
            request.callback(token);
    });
    box.setVisible(true);
    return box;
}

// Passes the state's name to get() as a layout name, so it reaches the screen that is named like
// its state. Without a state yet, it starts with "home".
void enterCurrentStateAgain(const std::string&) {
    if (layout_mgr::state().empty())
        layout_mgr::switchState("home");
    else if (CWidget* screen = layout_mgr::get(layout_mgr::state()))
        screen->enter("", "");
}

} // namespace

void show(std::string_view, std::string_view content, std::string_view style, const Holder* sender,
          Callback callback) {
    // The style is checked here, before queueing, so a bad one throws in the caller and not when
    // the box's turn comes.
    const Request request{std::string(content), placeButtons(style), sender, std::move(callback)};
    all_message_box::addMessageBox(msgType::Msg, [request]() -> CWidget& {
        CUiMessage& box = openBox(request);
        // directShow() leaves this mark out, because its box didn't come through the queue.
        box.markQueued();
        return box;
    });
}

void directShow(std::string_view, std::string_view content, std::string_view style,
                const Holder* sender, Callback callback) {
    openBox({std::string(content), placeButtons(style), sender, std::move(callback)});
}

void confirm(std::string_view content, const Holder* sender, std::function<void()> onYes) {
    show("", content, "yes+no", sender, [onYes = std::move(onYes)](const std::string& token) {
        if (token == "yes")
            onYes();
    });
}

void showOpResult(std::uint32_t op, const std::vector<Value>& arguments) {
    const settings::OpResultRow* row = settings::OpResult.find(op);
    // "msg_error" gives a box and "msg_info" a toast. A code without a row, or with another area,
    // is just logged and the player sees nothing.
    if (row && row->area == "msg_error")
        show("错误", formatValues(row->desc, arguments), "ok", nullptr, enterCurrentStateAgain);
    else if (row && row->area == "msg_info")
        prompt::show(formatValues(row->desc, arguments));
    else
        log::info("OpResult %d %s", op, Value::list(arguments).dump());
}

} // namespace qz::message
