#pragma once

#include "interface/widget.h"
#include "rules/records/social.h"
#include "screens/social/private_message_box.h"

namespace qz {

namespace global {
struct FriendExpansion;
}

/// The frame around the three friend lists: tabs, counters, the search field and three boxes.
class CUiFriend : public CWidget {
public:
    explicit CUiFriend(const std::string& layout);

    /// Whether the state is one of the three that show the frame.
    static bool isFriendState(std::string_view state);

    void enter(const std::string& state, const std::string& previous) override;
    void leave(const std::string& state, const std::string& next) override;
    void process(double nowTick) override;

    /// Opens the tab "friend", "seek_friend" (the requests) or "add_friend" (the search).
    void onSwitchPanel(std::string_view name);
    /// Takes the counters from the records.
    void updateFriendInfo();
    /// After more room was bought.
    void setAugment(int max, int times);
    /// Draws the counters as they were last taken.
    void onUpdateFriendAugment();
    void onFriendListOperate(const PlayerSummaryView& info);
    /// Closes the boxes that belong to one friend.
    void updatefriendList();

private:
    void drawTabs(std::string_view state);

    void onQuestPlayer();
    /// The next expansion to buy; null once all have been bought.
    const global::FriendExpansion* nextExpansion() const;
    void onAugment();
    void onAugmentEnsure();
    void onTopUp();
    void onLeaveMessage();
    void onDeleteFriend();

    InnerPopup mAugmentBox;
    InnerPopup mMessageBox;
    PrivateMessageBox mChatmsg;
    engine::Node& mHint;
    int mFriendSum = 0;
    /// The room.
    int mFriendNum = 0;
    int mGiveSum = 0;
    /// The expansions bought.
    int mAugmentFriendSum = 0;
    int mFriendId = 0;
    std::string mFriendName;
};

} // namespace qz
