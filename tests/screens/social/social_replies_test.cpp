/*
 * Pushes server messages about friends, mail and chat into a signed-in client and checks the
 * records they leave, along with the few widgets that react. In the friend messages key 1 adds an
 * entry, 2 removes one and 3 changes one. Some tests overwrite records directly first, to reach
 * states such as a missing list.
 */
#include "base/data_mgr.h"
#include "rules/records/player.h"
#include "rules/records/social.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

using SocialReplies = ClientTest;

TEST_F(SocialReplies, AChangeSetAppliesItsFirstChangeOnly) {
    play("include veteran");
    // As it stands before the first list arrives.
    data_mgr::set("friend_list");
    data_mgr::set("msg_friend_list");
    EXPECT_FALSE(friendList().isFull());
    // The third push adds 42 and asks to remove 40 in one set: the count becomes 2, so the removal
    // was dropped. New friends go to the front, which makes 42 the first entry.
    play(R"(push SyncFriendOp 1={"playerId":40,"playerName":"甲"}
            expect record friend_list.num 1
            push SyncFriendOp 2={"playerId":41}
            expect record friend_list.num 1
            push SyncFriendOp 1={"playerId":42,"playerName":"乙"} 2={"playerId":40}
            expect record friend_list.num 2
            expect record friend_list.info.1.playerId 42
            push SyncFriendOp 3={"playerId":40,"playerName":"丙"}
            expect record friend_list.info.2.playerName "丙"
            push SyncFriendQuestOp 1={"playerId":7} 2={"playerId":7}
            expect record msg_friend_list.# 1
            push SyncFriendQuestOp 2={"playerId":7}
            expect record msg_friend_list.# 0)");

    const struct {
        int max;
        bool full;
    } capacities[] = {{3, false}, {2, true}, {1, true}};
    // The list is full once its count reaches the maximum, and stays so if the maximum drops below
    // it, as with two friends and room for one.
    for (const auto& [max, full] : capacities) {
        data_mgr::get("friend_list").set("max", max);
        EXPECT_EQ(friendList().isFull(), full) << "two friends, room for " << max;
    }
}

TEST_F(SocialReplies, AChangeToAnEntryOfNoListReturnsAtOnce) {
    play(R"(include veteran
            tap home/friend
            tap seek_friend
            expect state friend_msg
            let shown label friend_num)");
    // Written straight to the record, 99 does not reach the label by itself, so the label tells
    // whether a reply redrew the screen. Removing 7 from the empty list leaves the old text;
    // adding 7 brings up 99.
    data_mgr::get("friend_list").set("max", 99);
    data_mgr::set("msg_friend_list", Value::list({}));
    play(R"(push SyncFriendQuestOp 2={"playerId":7}
            expect label friend_num ${shown}
            push SyncFriendQuestOp 1={"playerId":7}
            expect label friend_num 99)");

    for (const char* change : {R"(2={"playerId":41})", R"(3={"playerId":41,"playerName":"甲"})"}) {
        // The record has a maximum but no list yet. Removing or changing an unknown friend must
        // not create the list or its count as a side effect.
        data_mgr::set("friend_list", Value::table({{"max", 20}}));
        play(std::string("push SyncFriendOp ") + change);
        EXPECT_FALSE(friendList().info()) << change;
        EXPECT_FALSE(friendList().has("num")) << change;
    }
}

TEST_F(SocialReplies, MailKeepsTheNewestFirstAndOnlyATakenGiftOpensItsReward) {
    // Mail 1 carries no prize, so marking it as dealt with opens nothing, while mail 2 opens the
    // reward. In between, an unknown id 99 does not keep mail 4, sent in the same message, from
    // being added.
    play(R"(include veteran
            push SC_SyncMailInfo =[{"id":1,"mailType":2,"doType":3},{"id":2,"mailType":1,"doType":2,"prize":{"rmb":5}},{"id":3,"mailType":3,"doType":4}]
            expect record mail_info.# 3
            expect record mail_info.1.id 3
            expect record mail_info.3.id 1
            push SC_SyncMailOp 3={"id":1,"isDeal":true}
            expect record mail_info.3.isDeal true
            wait 0.5
            expect not reachable gift_bag/enter
            push SC_SyncMailOp 3={"id":99,"isDeal":true} 1={"id":4,"mailType":1,"doType":1}
            expect record mail_info.# 4
            push SC_SyncMailOp 3={"id":2,"isDeal":true}
            wait until reachable gift_bag/enter
            expect text "星元"
            tap gift_bag/enter)");
}

TEST_F(SocialReplies, ChatLinesCollectAndAnnouncementsGoToTheMarquee) {
    // Types 2 and 3 leave the chat record empty. The second line of type 1 carries a failed result
    // and is not collected, so one line remains.
    play(R"(include veteran
            push SC_ChatRet type=2 msg="公告" count=1 level=1
            push SC_ChatRet type=3 msg="广播" count=1 level=1
            expect record chat_info.# 0
            push SC_ChatRet type=1 plrName="甲" msg="你好"
            push SC_ChatRet type=1 plrName="乙" msg="晚上好" result=@NotEnoughRmb
            expect record chat_info.# 1
            expect record chat_info.1.plrName "甲")");
}

} // namespace
} // namespace qz::test
