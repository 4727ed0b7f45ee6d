/*
 * Checks what passes between players on one server: friendship, summon gifts, lent cards, world
 * chat and private mail. One caller makes a request, and the test compares its Answer with what
 * the other caller receives through takePushes or at the next sign-in. Another test holds the
 * message names of answers against messagedef::answers, the rule by which the client matches
 * replies to requests. Records are changed directly through edit where a test needs an exact
 * starting stock.
 */
#include <algorithm>
#include <iterator>

#include "consts/game_set.h"
#include "network/messagedef.h"
#include "rules/records/reinforcement.h"
#include "rules/records/social.h"
#include "server/friends.h"
#include "server/world.h"
#include "support/server_fixture.h"

namespace qz::test {
namespace {

class TwoPlayers : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        game.emplace(kNewcomers);
        ann.emplace(*game);
        bob.emplace(*game);
        // The ids come out of the answer to signing in, since later requests name the other player
        // by id.
        annId = PlayerView(ann->enter("ann")["SyncPlrInfo"]).id();
        bobId = PlayerView(bob->enter("bob")["SyncPlrInfo"]).id();
    }

    // Declared ahead of the callers because members are destroyed in reverse order: bob and ann,
    // which are built on *game, go first.
    std::optional<server::GameServer> game;
    std::optional<Caller> ann;
    std::optional<Caller> bob;
    std::int64_t annId = 0;
    std::int64_t bobId = 0;
};

TEST_F(TwoPlayers, BecomeFriendsOnlyWhenBothWantTo) {
    // Nothing has been asked yet, so there is no request to agree to and no friend to give to;
    // both are refused as BadRequest.
    EXPECT_TRUE(bob->ask("AddFriendAgree", Value::table({{"playerId", annId}})).says("BadRequest"));
    EXPECT_TRUE(ann->ask("CS_GiveSummonTimes", Value::table({{"id", bobId}})).says("BadRequest"));
    EXPECT_TRUE(ann->ask("AddFriend", Value::table({{"name", "ann"}})).says("FriendSelf"));

    ann->ask("AddFriend", Value::table({{"name", "bob"}}));
    EXPECT_EQ(bob->takePushes()["SyncFriendQuestOp"][FriendType::Add]["playerName"], Value("ann"));
    // Agreeing removes the request from bob's list and adds ann to his friends in the same answer,
    // while ann learns of her new friend by a push.
    const Answer agreed = bob->ask("AddFriendAgree", Value::table({{"playerId", annId}}));
    EXPECT_TRUE(agreed["SyncFriendQuestOp"].has(FriendType::Del));
    EXPECT_TRUE(PlayerSummaryView(agreed["SyncFriendOp"][FriendType::Add]).isOnline());
    EXPECT_EQ(ann->takePushes()["SyncFriendOp"][FriendType::Add]["playerId"], Value(bobId));

    // Being friends is not enough: ann has no giveTimes left until the edit below grants one. The
    // gift then appears as one of bob's friendTimes.
    EXPECT_TRUE(ann->ask("CS_GiveSummonTimes", Value::table({{"id", bobId}})).says("LimitReached"));
    ann->edit([](server::Role& role) { role.player().setGiveTimes(1); });
    EXPECT_TRUE(ann->ask("CS_GiveSummonTimes", Value::table({{"id", bobId}})).says("Ok"));
    EXPECT_EQ(PlayerView(bob->takePushes()["UpdatePlrInfo"]).summonInfo().friendTimes(), 1);

    ann->ask("DeleteFriend", Value::table({{"playerId", bobId}}));
    // Deleting works on both sides. bob is told by a push, and his own list is empty when he asks
    // for it.
    EXPECT_TRUE(bob->takePushes()["SyncFriendOp"].has(FriendType::Del));
    EXPECT_EQ(FriendListView(bob->ask("QuestFriends")["QuestFriendsRet"]).num(), 0);
}

// The client tells which request a reply belongs to by its name alone, so each named message of
// an answer but the state that it changed must be one that the client pairs with the request.
TEST_F(TwoPlayers, EachReplyOfAnAnswerIsOneThatTheClientPairsWithItsRequest) {
    // State messages that may accompany an answer without being paired with its request;
    // expectPaired passes over them.
    static constexpr std::string_view kState[] = {"SC_TitleChange", "RemoveItem", "SyncItemInfo",
                                                  "SC_HasItemAdd", "UpdatePlrInfo"};
    const auto expectPaired = [](std::string_view request, const Answer& answer) {
        EXPECT_FALSE(answer.names.empty()) << request;
        for (const std::string& name : answer.names) {
            if (std::ranges::find(kState, name) == std::end(kState)) {
                EXPECT_TRUE(messagedef::answers(name, request)) << request << " " << name;
            }
        }
    };
    // These change only records that are pushed whenever another player changes them too: the
    // client pairs none of their messages with them, and the acknowledgement goes by position.
    const auto expectUnpaired = [](std::string_view request, const Answer& answer) {
        EXPECT_FALSE(answer.names.empty()) << request;
        for (const std::string& name : answer.names)
            EXPECT_FALSE(messagedef::answers(name, request)) << request << " " << name;
    };
    // The steps build on one another: the request must exist before bob can agree, the friendship
    // before ann can delete it, and the deletion comes before she asks again for bob to refuse.
    ann->ask("AddFriend", Value::table({{"name", "bob"}}));
    expectUnpaired("AddFriendAgree",
                   bob->ask("AddFriendAgree", Value::table({{"playerId", annId}})));
    expectUnpaired("DeleteFriend", ann->ask("DeleteFriend", Value::table({{"playerId", bobId}})));
    EXPECT_FALSE(bob->takePushes()["DeleteFriendRet"].isNil()) << "it goes to the removed friend";
    EXPECT_FALSE(messagedef::answers("DeleteFriendRet", "DeleteFriend"));
    ann->ask("AddFriend", Value::table({{"name", "bob"}}));
    expectUnpaired("AddFriendRefuse",
                   bob->ask("AddFriendRefuse", Value::table({{"playerId", annId}})));
    expectPaired("CS_SlaveFriendInfo", ann->ask("CS_SlaveFriendInfo"));
    expectPaired("QuestHelpCard", ann->ask("QuestHelpCard"));
    // A fresh sign-in brings the whole mailbox. It must not be empty, because front() is used on
    // it below, first to deal with the mail and then to delete it.
    const auto box = RecordMap<MailView>(ann->signIn("ann")["SC_SyncMailInfo"]).all();
    ASSERT_FALSE(box.empty());
    expectUnpaired("CS_DealMail", ann->ask("CS_DealMail", box.front().id()));
    expectUnpaired("CS_DelMail", ann->ask("CS_DelMail", box.front().id()));

    // A private message is mailed: its sender has nothing but a refusal in an OpResult.
    EXPECT_TRUE(
        ann->ask("CS_ChatPrivate", Value::table({{"name", "bob"}, {"msg", "hi"}})).names.empty());
    // With no such receiver the refusal is the one message in the answer.
    EXPECT_EQ(ann->ask("CS_ChatPrivate", Value::table({{"name", "nobody"}, {"msg", "hi"}})).names,
              (std::vector<std::string>{"OpResult"}));
    EXPECT_FALSE(messagedef::answers("SC_ChatRet", "CS_ChatPrivate"));
}

using Lending = ServerTest;

TEST_F(Lending, EachFriendLendsTheStrongestCardOfTheLineup) {
    server::GameServer game(kVeterans);
    Caller ann(game);
    ann.enter("ann");
    // By lender: the fight and kind of the strongest card, and the lender's level.
    std::map<std::string, std::pair<double, int>> strongest;
    std::map<std::string, int> levels;
    ann.edit([&](server::Role& role) {
        // The expected values are worked out from the server's own roles, independently of the
        // code that makes the offers.
        for (const int id : server::friendIds(role)) {
            const server::Role& lender = role.world().role(id);
            const std::string name = lender.player().name();
            levels[name] = lender.player().lv();
            // Pairs compare fight first and typeId second, so of two cards with equal fight the
            // higher typeId is expected. A new name starts at {0, 0}, and a friend with an empty
            // lineup gets no entry here.
            for (const auto& [position, card] : lender.lineup())
                strongest[name] = std::max(strongest[name], {card.fight(), card.typeId()});
        }
    });
    // With a single lender, a mix-up between lenders could not show.
    ASSERT_GE(strongest.size(), 2U);

    const auto offers = RecordMap<ReinforcementView>(ann.ask("QuestHelpCard")["SyncHelpCard"]);
    // One offer is expected for each lender that has a card in the lineup, and the loop then looks
    // them up by name.
    ASSERT_EQ(offers.size(), std::ssize(strongest));
    for (const ReinforcementView& offer : offers.all()) {
        EXPECT_EQ(std::pair(offer.fight(), offer.typeId()), strongest.at(offer.playerName()));
        EXPECT_EQ(offer.playerLv(), levels.at(offer.playerName()));
        EXPECT_GT(offer.lv(), 0);
    }
}

TEST_F(TwoPlayers, ChatForAHorn) {
    const Value hello = Value::table({{"msg", "外挂 hello"}});
    // Takes away whatever horns ann holds and gives one back, so that the first message uses up
    // the last and the second fails.
    ann->edit([](server::Role& role) {
        role.payItem(GameSet.WorldChatProp,
                     role.bag(ItemType::Prop).countOf(GameSet.WorldChatProp));
        role.give(GameSet.WorldChatProp);
    });
    EXPECT_EQ(ann->ask("CS_ChatWorld", hello).names,
              (std::vector<std::string>{"RemoveItem", "SC_ChatRet"}));
    // Both characters of the filtered word are replaced by one asterisk each, and the rest of the
    // text is kept. Taking the pushes also empties them, so the check after the refused message
    // sees just what that one sent.
    EXPECT_EQ(bob->takePushes()["SC_ChatRet"]["msg"], Value("** hello"));
    EXPECT_TRUE(ann->ask("CS_ChatWorld", hello).says("NotEnoughItem"));
    EXPECT_TRUE(bob->takePushes().names.empty());
}

TEST_F(TwoPlayers, MailWaitsForItsReaderAndAnAttachmentIsClaimedOnce) {
    // bob is away when the message is sent, so it has to be stored and handed over when he signs
    // in again.
    bob->ask("LeaveGame");
    ann->ask("CS_ChatPrivate", Value::table({{"name", "bob"}, {"msg", "see you"}}));
    const auto box = RecordMap<MailView>(bob->signIn("bob")["SC_SyncMailInfo"]).all();
    // Two mails are there besides ann's, which comes last. The size is asserted because box[1],
    // the one with the attachment, is read by position.
    ASSERT_EQ(box.size(), 3U);
    EXPECT_EQ(box.back().msg(), "see you");
    EXPECT_EQ(box.back().plrName(), "ann");

    const MailView gift = box[1];
    const std::int64_t rmb = bob->player().rmb();
    bob->ask("CS_DealMail", gift.id());
    EXPECT_TRUE(bob->ask("CS_DealMail", gift.id()).says("AlreadyClaimed"));
    // Compared after both claims, so the balance shows that the attachment was paid out once.
    EXPECT_EQ(bob->player().rmb(), rmb + gift.prize().rmb());
}

} // namespace
} // namespace qz::test
