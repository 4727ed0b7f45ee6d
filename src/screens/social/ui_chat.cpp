/*
 * Shows the world chat and sends messages to it, as long as there is at least one horn in the bag.
 * Init selects the tab and runs onUpdateWorld, which redraws the horn count and the list from the
 * shared chat records; drawRow reads those records again for its row. A sent message is not added
 * to the list here.
 */
#include "screens/social/ui_chat.h"

#include "consts/game_set.h"
#include "interface/controls/ui_helper.h"
#include "interface/gates.h"
#include "interface/layout_mgr.h"
#include "network/network_mgr.h"
#include "rules/global_resources.h"
#include "rules/records/item.h"
#include "rules/records/social.h"
#include "screens/shell/ui_home.h"
#include "screens/social/private_message_box.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiChat> kScreenClass("ui_chat.CUiChat");

constexpr int kLongestMessage = 30;
constexpr double kRowPitch = 116;
constexpr double kViewHeight = 630;

int horns() {
    return bag(ItemType::Prop).countOf(GameSet.WorldChatProp);
}

} // namespace

CUiChat::CUiChat(const std::string& layout)
    : CWidget(layout),
      mText(ui_helper::createEditBox(at("text"), "请在这里输入:", "", kLongestMessage)),
      mListView(bindList("list_view", "layouts/chat_slot.json", -4, &CUiChat::drawRow)) {
    at("chatbackground").setImage(global::loginBackground);
    onTap("world", &CUiChat::Init);
    onTap("send_msg", &CUiChat::onSend);
    onTap("close", layout_mgr::back);
}

void CUiChat::enter(const std::string&, const std::string&) {
    mText.setText("");
    layout_mgr::get<CUiHome>().onSetChatHint(false);
}

void CUiChat::Init() {
    selectTab({"world"}, 0);
    onUpdateWorld();
}

void CUiChat::onUpdateWorld() {
    at("sum").setNumber(horns());
    const int count = chatLines().size();
    at("empty").setVisible(count == 0);
    mListView.initChildWithDataLength(count, true);
    // Rows lie 116 apart in a view of 630. Five rows take 580 and nothing moves; six take 696, so
    // the list moves by 66 to show its end.
    if (const double overflow = kRowPitch * count - kViewHeight; overflow > 0)
        mListView.moveChildren(overflow);
}

void CUiChat::drawRow(Widget& row, int index) {
    // The list counts rows from 0 and the chat records from 1, so row 0 shows record 1.
    const ChatLineView line = chatLines().at(index + 1);
    row.at("name").setText(line.plrName());
    row.at("lv").setNumber(line.plrLv());
    row.at("vip_num").setNumber(line.vip());
    row.at("TextArea").setText(line.msg());
}

void CUiChat::onSend() {
    // The check comes before the input is read, so a message typed without a horn stays in the
    // field.
    if (horns() < 1)
        return offerItemShop("喇叭不足，是否前往商城购买？");
    if (const auto text = sendableText(mText)) {
        network_mgr::send("CS_ChatWorld", Value::table({{"msg", *text}}));
        mText.setText("");
    }
}

} // namespace qz
