#pragma once

#include "interface/widget.h"
#include "rules/records/social.h"
#include "screens/social/private_message_box.h"

namespace qz {

/// The mail box: a list under three tabs, and the view of one mail.
class CUiMsgMail : public CWidget {
public:
    explicit CUiMsgMail(const std::string& layout);

    void enter(const std::string& state, const std::string& previous) override;
    /// Redraws the present tab in place, after a push.
    void updateList();

    /// The local date and hour.
    static std::string onTimeManage(std::int64_t time);

private:
    void showTab(int tab);
    void fillList(bool fromTop);
    void drawRow(Widget& row, int index);
    void drawDetail();
    void drawAttachment(bool shown);

    void onOpen(int index);
    void onFace(int index);
    void onDelete(int index);
    void onClaim();
    void onCounterattack();

    ListView& mListView;
    InnerPopup mMailInfor;
    PrivateMessageBox mChatmsg;
    int mPresent = 0;
    /// Copies: the mails of the present tab, and the one that is open.
    std::vector<MailView> mInfo;
    MailView mMailInfo;
};

} // namespace qz
