/*
 * Shows the mails under three tabs and one mail in a detail view, where a prize can be claimed, a
 * fight answered or a message written. fillList copies the matching mails into mInfo, and the row
 * handlers take the row number as an index into it, so list and vector must be refilled together.
 * onOpen copies one mail into mMailInfo, which the detail buttons go on using even when the list
 * has been refilled. CS_DealMail and CS_DelMail carry the player's actions to the server.
 */
#include "screens/social/ui_msg_mail.h"

#include "consts/game_set.h"
#include "core/format.h"
#include "interface/gates.h"
#include "interface/item_icon.h"
#include "interface/layout_mgr.h"
#include "interface/message.h"
#include "network/network_mgr.h"
#include "platform/clock.h"
#include "rules/global_resources.h"
#include "rules/records/player.h"
#include "screens/pvp/ui_athletics.h"
#include "screens/social/player_rows.h"

namespace qz {
namespace {

const layout_mgr::ScreenClass<CUiMsgMail> kScreenClass("ui_msg_mail.CUiMsgMail");

const std::vector<std::string> kTabs{"total", "sys", "chat"};
// Goes by the same index as kTabs, so the two must keep the same order. No type under "total"
// means no filter.
constexpr std::optional<MailType> kTabTypes[] = {std::nullopt, MailType::Sys, MailType::Chat};
constexpr int kAttachmentFrames = 5;

std::string senderName(const MailView& mail) {
    return mail.mailType() == MailType::Sys ? "系统" : mail.plrName();
}

/// The marks that tell what a mail offers; a row and the detail view have the same.
void drawMarks(Widget& parent, const MailView& mail) {
    parent.at("welfare").setVisible(mail.doType() == MailDoType::Get);
    parent.at("athletics").setVisible(mail.doType() == MailDoType::Fight);
    parent.at("friend").setVisible(mail.doType() == MailDoType::Chat);
    // Selects a pair of pictures: 1 and 2 for a sender in the friend list, 3 and 4 for any other.
    const int first = friendList().holds(mail.plrId()) ? 1 : 3;
    parent.at("friend").setImage(global::mailchat[first]);
    parent.at("heartshaped").setImage(global::mailchat[first + 1]);
}

// Amounts of zero leave no gap, so the frames fill from the first one on. A prize with rmb, no
// money and two kinds of item gives three ids, with GoldId in front.
std::vector<int> attachedItemIds(const PrizeView& prize) {
    std::vector<int> ids;
    if (prize.rmb() > 0)
        ids.push_back(GameSet.GoldId);
    if (prize.money() > 0)
        ids.push_back(GameSet.MoneyId);
    for (const auto& [id, count] : prize.items())
        if (count > 0)
            ids.push_back(id);
    return ids;
}

} // namespace

CUiMsgMail::CUiMsgMail(const std::string& layout)
    : CWidget(layout),
      mListView(bindList("list_view", "layouts/msg_mail_list.json", -4, &CUiMsgMail::drawRow)),
      mMailInfor(*this, at("view"), "layouts/msg_mail_infor.json"), mChatmsg(*this, at("view")) {
    at("infor.counterattack").setImage(global::ButtonPath.Normal);
    at("infor.counterattack.ImageView").setImage(global::athleticsImage.Normal);

    onTabs(kTabs, &CUiMsgMail::showTab);
    onRowTap(mListView, "check_infor", &CUiMsgMail::onOpen);
    onRowTap(mListView, "face", &CUiMsgMail::onFace);
    onRowTap(mListView, "del", &CUiMsgMail::onDelete);
    onTap("infor.get", &CUiMsgMail::onClaim);
    onTap("infor.counterattack", &CUiMsgMail::onCounterattack);
    onTap("infor.reply", [this] { mChatmsg.open(mMailInfo.plrName()); });
    onTap("infor.close", [this] { mMailInfor.hide(); });
}

void CUiMsgMail::enter(const std::string&, const std::string&) {
    selectTab(kTabs, 0);
    showTab(0);
}

void CUiMsgMail::updateList() {
    fillList(false);
}

void CUiMsgMail::showTab(int tab) {
    mPresent = tab;
    // The picture of a chosen tab is at 2 * index + 1, that of one not chosen at 2 * index + 2.
    // With tab 1 open, the three tabs use 2, 3 and 6.
    for (int index = 0; index < std::ssize(kTabs); ++index)
        at(kTabs[index] + ".name")
            .setImage(global::mailHeadline[2 * index + (index == tab ? 1 : 2)]);
    fillList(true);
}

void CUiMsgMail::fillList(bool fromTop) {
    // Filling the list counts as having seen the mail, also when updateList does it after a push.
    setNewMail(false);
    mInfo.clear();
    // Under "total" value_or falls back to the mail's own type, which then equals itself, so no
    // mail is left out. The clone keeps the rows apart from later changes to the records.
    for (const MailView& mail : mails().all())
        if (kTabTypes[mPresent].value_or(mail.mailType()) == mail.mailType())
            mInfo.emplace_back(mail.value().clone());
    // Newest first; mails with the same time keep the order of the records.
    std::ranges::stable_sort(mInfo, std::greater{}, &MailView::time);
    at("empty").setVisible(mInfo.empty());
    mListView.initChildWithDataLength(std::ssize(mInfo), fromTop);
}

std::string CUiMsgMail::onTimeManage(std::int64_t time) {
    const platform::clock::LocalTime local = platform::clock::localTime(time);
    return format("%d年%d月%d日%d时", local.year, local.month, local.day, local.hour);
}

void CUiMsgMail::drawRow(Widget& row, int index) {
    const MailView& mail = mInfo.at(index);
    drawMarks(row, mail);
    row.at("isDeal").setVisible(mail.isDeal());
    row.at("name").setText(senderName(mail));
    row.at("time").setText(onTimeManage(mail.time()));

    const bool fromSystem = mail.mailType() == MailType::Sys;
    // System mail passes 0 instead of a card id. Its icon is set after this call, so that the call
    // cannot overwrite it.
    const bool hasHead =
        drawPlayerHead(row.at("head"), row.at("outline"), fromSystem ? 0 : mail.cardId());
    if (fromSystem)
        row.at("head").setImage(global::SystemIcon);
    row.at("face").setTouchEnabled(hasHead && mail.mailType() == MailType::Chat);
}

void CUiMsgMail::drawDetail() {
    const MailDoType action = mMailInfo.doType();
    drawMarks(mMailInfor.root(), mMailInfo);
    // A claimed prize keeps its button, which drawAttachment greys and closes to taps, while the
    // button for a fight disappears once the mail is dealt with.
    at("infor.get").setVisible(action == MailDoType::Get);
    at("infor.counterattack").setVisible(action == MailDoType::Fight && !mMailInfo.isDeal());
    at("infor.reply").setVisible(action == MailDoType::Chat);
    drawAttachment(!mMailInfo.isDeal());
    at("infor.get.ImageView")
        .setImage(mMailInfo.isDeal() ? global::getImage.Gray : global::getImage.Normal);
    at("infor.name_background.name").setText(senderName(mMailInfo));
    at("infor.textArea").setText(mMailInfo.msg());
    at("infor.time").setText(onTimeManage(mMailInfo.time()));
}

void CUiMsgMail::drawAttachment(bool shown) {
    Widget& claim = at("infor.get");
    claim.setImage(shown ? global::ButtonPath.Normal : global::ButtonPath.Gray);
    claim.setTouchEnabled(shown);

    const std::vector<int> ids = attachedItemIds(mMailInfo.prize());
    // Frames are named from border_1 to border_5, ids are counted from 0. With two ids the first
    // two frames show and the other three are hidden; ids beyond the fifth have no frame.
    for (int index = 0; index < kAttachmentFrames; ++index) {
        Widget& frame = at(format("infor.border_%d", index + 1));
        frame.setVisible(shown && index < std::ssize(ids));
        // A frame is visible only with an id behind it, which keeps ids[index] in range.
        if (frame.isVisible())
            drawItemIcon(frame, ids[index], std::nullopt, EquipFrame::Plain);
    }
}

void CUiMsgMail::onOpen(int index) {
    mMailInfo = mInfo.at(index);
    drawDetail();
    mMailInfor.open();
    // Chat mails and those without an action are dealt with by being opened. Prizes and fights
    // wait for their own buttons.
    if (mMailInfo.doType() == MailDoType::Chat || mMailInfo.doType() == MailDoType::None)
        network_mgr::send("CS_DealMail", mMailInfo.id());
}

void CUiMsgMail::onFace(int index) {
    askForLineup(mInfo.at(index).plrId());
}

void CUiMsgMail::onDelete(int index) {
    const MailView& mail = mInfo.at(index);
    // Captures a copy of the id and not the mail, because the question may be answered after
    // fillList has cleared mInfo, and the reference would then dangle.
    const auto discard = [id = mail.id()] { network_mgr::send("CS_DelMail", id); };
    if (mail.doType() == MailDoType::Get && !mail.isDeal())
        message::confirm("邮件未处理，是否确定删除？", this, discard);
    else
        discard();
}

void CUiMsgMail::onClaim() {
    // Once the send succeeds the button is closed without waiting for the reply, so a second tap
    // does not claim again. If it fails, the button stays open for another try.
    if (network_mgr::send("CS_DealMail", mMailInfo.id()))
        drawAttachment(false);
}

void CUiMsgMail::onCounterattack() {
    if (!hasEnergyToFight())
        return;
    // Both are set before the request goes out, so they are in place when its reply arrives.
    ui_athletics::setAthFightState(false);
    ui_athletics::setReturnState("athletics");
    network_mgr::send("CS_DealMail", mMailInfo.id());
}

} // namespace qz
