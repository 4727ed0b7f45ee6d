/*
 * Hands server messages directly to the client's message handler and checks what they do to the
 * player record, bags, popups, screens and request locks. The fixture first plays up to the login
 * state, so a test starts there. Since receive is a plain call, data can be checked right after
 * it, while texts on screen and outgoing requests are checked by scripts given to play. Requests
 * that have been sent outlive the locks that waited for them, so a test that loops has to clear
 * them before its next round.
 */
#include "replies/netclient.h"

#include "base/tick_mgr.h"
#include "core/format.h"
#include "core/json.h"
#include "core/trap.h"
#include "interface/all_message_box.h"
#include "interface/layout_mgr.h"
#include "network/msgdefine.h"
#include "network/network_mgr.h"
#include "network/request_lock.h"
#include "rules/records/collection.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "settings/item_tables.h"
#include "settings/player_tables.h"
#include "support/client_test.h"

namespace qz {
namespace {

Value json(std::string_view text) {
    return parseJson(text, "payload");
}

Value result(eopr::Code code) {
    return Value::table({{"result", code}});
}

class NetClient : public test::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        play("wait until state login");
    }

    // Goes around the connection: no server has to send the message, and a test can deliver
    // replies to requests that were never made.
    static void receive(std::string_view name, const Value& payload = {}) {
        netclient::instance().recvMsg(name, payload);
    }

    static std::size_t queuedPopups() { return all_message_box::getAllMessage().size(); }
};

TEST_F(NetClient, SyncReplacesThePlayerAndAnUpdateOnlyItsFields) {
    receive("UpdatePlrInfo", json(R"({"vip": 3})"));
    EXPECT_EQ(player().vip(), 3);
    // This payload has no vip, so the 3 stored before must be gone and not merely reset.
    receive("SyncPlrInfo", json(R"({"lv": 4, "energy": 9, "signInfo": {"signAdd": 2}})"));
    EXPECT_FALSE(player().has(PlayerView::kVip));

    // Fields are replaced whole and not merged: the new signInfo has no signAdd, so the earlier 2
    // reads as 0, while lv, which is not named at all, stays 4. The energy of 0 is a value to
    // store, not a missing one.
    receive(
        "UpdatePlrInfo",
        json(R"({"energy": 0, "signInfo": {"signDay": [true]}, "swipeInfo": {"stopTime": 5}})"));
    EXPECT_EQ(player().lv(), 4);
    EXPECT_EQ(player().energy(), 0);
    EXPECT_EQ(player().signInfo().signAdd(), 0);
    EXPECT_EQ(player().swipeInfo().recvTime(), platform::clock::now());
}

TEST_F(NetClient, EnergyReachesTheScreensThatShowItBuildingThemWhenNeeded) {
    // Neither screen may exist yet, or finding it loaded below would not show that the message
    // built it.
    for (const char* layout : {"explore", "challenge"})
        ASSERT_FALSE(layout_mgr::loaded(layout)) << layout;
    receive("UpdatePlrInfo", json(R"({"energy": 0})"));
    for (const char* layout : {"active", "explore", "challenge"}) {
        ASSERT_TRUE(layout_mgr::loaded(layout)) << layout;
        EXPECT_FALSE(layout_mgr::loaded(layout)->isVisible()) << layout << " covers the login";
    }
}

TEST_F(NetClient, BagsChangeItemByItem) {
    receive("SyncItemInfo", json(R"([[{"typeId": 1, "lv": 5}, {"typeId": 2}]])"));
    // The outer position is the bag and the inner one the item. Position 1 is overwritten whole,
    // so its lv of 5 goes too, and position 2, which this message leaves out, stays.
    receive("SyncItemInfo", json(R"([[{"typeId": 3}]])"));
    EXPECT_EQ(bag(ItemType::Card).value(), json(R"([{"typeId": 3}, {"typeId": 2}])"));
    EXPECT_EQ(layout_mgr::state(), "login") << "no login was under way";

    receive("RemoveItem", json(R"({"bagType": 1, "idx": 1})"));
    // No bag 5 was synced, and removing from it must not create one. In the card bag the remaining
    // item keeps its key 2 instead of moving up.
    receive("RemoveItem", json(R"({"bagType": 5, "idx": 2})"));
    EXPECT_EQ(bag(ItemType::Card).keys(), std::vector{2});
    EXPECT_FALSE(bag(ItemType::Prop));
}

TEST_F(NetClient, CompletedSeriesIsAnnouncedOnce) {
    const CollectionView owned(Value::table());
    int lastCard = 0;
    // Owns the cards of scope 1 that have a rank, then gives the last one back, which leaves the
    // series a single card short.
    for (const auto& [id, row] : settings::Item) {
        if (row.itemClass != ItemType::Card || row.rankId == -1 || row.scopeType != 1)
            continue;
        owned.at(HasItemType::Card).set(id);
        lastCard = id;
    }
    owned.at(HasItemType::Card).erase(lastCard);
    receive("SC_SyncHasItem", owned.value());
    EXPECT_FALSE(completedSeries().get(1));
    EXPECT_EQ(queuedPopups(), 0u);

    const Value addition = Value::table({{"type", HasItemType::Card}, {"typeId", lastCard}});
    receive("SC_HasItemAdd", addition);
    // The repeated addition finds the series already complete, so the popup count stays at 1.
    receive("SC_HasItemAdd", addition);
    EXPECT_EQ(queuedPopups(), 1u);
    play(R"(wait until text "卡牌，获得先攻值加成")");
}

TEST_F(NetClient, TitlesAreNamedByTheirRows) {
    // Takes its id and names from the settings, so the test does not depend on particular titles.
    const auto& [id, levels] = *settings::PlayerTitles.begin();
    receive("SC_TitleUpdate",
            json(format(R"({"removeIds": [%d, -5], "changeIds": [{"id": %d, "lv": 2}]})", id, id)));
    play(format(R"(wait until text "%s 2级"
                   expect text "称号过期："
                   tap btn2)",
                levels.at(2).name));
    // Level 0 is shown as an expiry, under the name of the title's first level.
    receive("SC_TitleChange", Value::table({{"id", id}, {"lv", 0}}));
    play(format(R"(wait until text "你的称号“%s”已过期")", levels.at(1).name));
}

TEST_F(NetClient, AFailureBelongsToTheRequestItAnswers) {
    // A bare result goes by position, a named reply to the request that it is the reply to; as a
    // toast, as a box, and not shown at all.
    struct Case {
        const char* request;
        const char* reply;
        eopr::Code code;
    };
    for (const auto& [request, reply, code] :
         {Case{"CS_ShopBuy", "OpResult", eopr::code("NotEnoughMoney")},
          {"Login", "LoginPlayerRet", eopr::code("LoginWrongPassword")},
          {"CS_MakeEquip", "SC_MakeEquipRet", eopr::code("NotEnoughMaterial")},
          {"CS_ReConnect", "SC_ReConnectRet", eopr::Error}}) {
        SCOPED_TRACE(reply);
        int failures = 0;
        RequestLock forge;
        RequestLock asked;
        // Each lock is engaged before its request is reported as sent, which ties the two
        // together. The order also makes EquipForge the oldest request, the one that a bare
        // failure meets first.
        forge.engage();
        RequestLock::requestSent("EquipForge");
        asked.engage([&] { ++failures; });
        RequestLock::requestSent(request);

        // A bare success, a reply to something not asked, a plain update and a failure of another
        // request: none of them may release a lock.
        receive("OpResult", result(eopr::Ok));
        receive("LoginRet", result(eopr::LoginSaveAccPw));
        receive("UpdatePlrInfo", Value::table());
        receive("SC_UseItemRet", result(eopr::Error));
        EXPECT_TRUE(forge.engaged()) << "nothing answers it";
        EXPECT_TRUE(asked.engaged()) << "nothing answers it";

        const bool named = std::string_view(reply) != "OpResult";
        if (named) {
            // A named failure passes over the older forge request and reaches its own. The bare
            // failure after it then goes to the forge.
            receive(reply, result(code));
            EXPECT_TRUE(forge.engaged()) << "another request's reply";
            EXPECT_FALSE(asked.engaged());
            receive("OpResult", result(eopr::Error));
            EXPECT_FALSE(forge.engaged()) << "the oldest one out";
        } else {
            // Both failures are bare here, so the first one hits the forge. The acknowledgement
            // then takes that request out of the queue, and the second failure reaches the lock
            // under test.
            receive(reply, result(code));
            EXPECT_FALSE(forge.engaged());
            EXPECT_TRUE(asked.engaged());
            receive("OpResult", result(eopr::MsgProcess));
            receive(reply, result(code));
            EXPECT_FALSE(asked.engaged());
        }
        EXPECT_EQ(failures, 1) << "its routine runs once";
        // Acknowledges what is left of the two requests, so that the next case starts with none
        // waiting.
        receive("OpResult", result(eopr::MsgProcess));
        receive("OpResult", result(eopr::MsgProcess));
    }

    // A screen that still waits when the acknowledgement ends its request waits for nothing more.
    int failures = 0;
    RequestLock answered;
    answered.engage([&] { ++failures; });
    RequestLock::requestSent("CS_MakeEquip");
    receive("SC_MakeEquipRet", result(eopr::Ok));
    EXPECT_TRUE(answered.engaged()) << "its screen releases it";
    // A successful reply left the lock to its screen; the acknowledgement releases it, and its
    // routine runs once.
    receive("OpResult", result(eopr::MsgProcess));
    EXPECT_FALSE(answered.engaged()) << "its answer is whole";
    RequestLock unsent;
    // Without a call to requestSent this lock belongs to no request, so the two failures below
    // must pass it by.
    unsent.engage();
    receive("OpResult", result(eopr::Error));
    receive("SC_MakeEquipRet", result(eopr::code("NotEnoughMaterial")));
    EXPECT_EQ(failures, 1) << "its request was answered";
    EXPECT_TRUE(unsent.engaged()) << "its request has not gone out";
    play("wait 2");
}

TEST_F(NetClient, EachReturnToLoginLeavesNothingOfTheSession) {
    mJourney.allowError("Now try to connect again");
    for (const auto& [name, payload] : {std::pair("LeaveGameRet", result(eopr::Ok)),
                                        {"SC_ReLoadPlayer", Value()},
                                        {"OpResult", result(eopr::ErrAndLeave)}}) {
        SCOPED_TRACE(name);
        // Builds up one trace of a session of each kind: a state, player data, a pending battle, a
        // timer and a request under way.
        layout_mgr::switchState("sever");
        player().setLv(9);
        layout_mgr::setBattlePending(true);
        const Holder holder;
        const auto timer = tick_mgr::after(5, &holder, [] {});
        network_mgr::send("CS_ShopBuy", json(R"({"shopId": 1})"));

        // A refused leave keeps the session, which the level of 9 shows before the real return
        // follows.
        receive("LeaveGameRet", result(eopr::Error));
        EXPECT_EQ(player().lv(), 9);
        receive(name, payload);
        EXPECT_EQ(layout_mgr::state(), "login");
        EXPECT_TRUE(player().empty());
        EXPECT_FALSE(layout_mgr::isBattlePending());
        EXPECT_FALSE(tick_mgr::isRegistered(&holder, timer));

        // Emptied so that only errors from reSend count: a request that had survived the return
        // would be tried again and log one.
        mGame.log().clear();
        network_mgr::reSend();
        EXPECT_EQ(mGame.log().errors(), 0) << "the request was tried again";
    }
    EXPECT_EQ(queuedPopups(), 1u) << "only the box that tells why the last session ended";
}

TEST_F(NetClient, AcceptedReconnectSendsTheHeldRequestOnce) {
    mJourney.allowError("Now try to connect again");
    play(R"(include veteran
            drop link)");
    // The link is down, so send reports false and the request is held until the reconnect is
    // accepted.
    EXPECT_FALSE(network_mgr::send("CS_SetIcon", json(R"({"idx": 2})")));
    play(R"(wait 0.5
            expect sent CS_ReConnect userName="tester"
            expect sent CS_SetIcon idx=2
            expect nothing sent
            drop link)");
    // The second reconnect goes out alone, because the held request already left after the first.
    network_mgr::init();
    play(R"(wait 0.5
            expect sent CS_ReConnect
            expect received SC_ReConnectRet result=@Ok
            expect nothing sent)");
}

TEST_F(NetClient, PayloadsOfTheWrongShapeCrashNothing) {
    mJourney.allowError("");
    // Values of the wrong type at the top, inside lists and in known fields, with numbers such as
    // 1e300 that no integer type can hold.
    const Value payloads[] = {
        Value(),
        7,
        "text",
        Value::table(),
        json(R"([[1, "a", {"typeId": {}}], true])"),
        json(R"({"result": 1e300, "info": 3, "type": {}, "idx": [], "id": -1e300, "lv": "x",
                 "swipeInfo": 1, "changeIds": [1], "removeIds": 2, "bagType": true})")};
    // Tries each message of the catalogue with each payload. The clone keeps what one handler does
    // to a table from reaching the next.
    for (const auto& message : msgdefine::catalogue())
        for (const Value& payload : payloads)
            trap([&] { receive(message.name, payload.clone()); });
    // A well-formed message must still work after all of these.
    receive("SyncPlrInfo", json(R"({"lv": 2})"));
    EXPECT_EQ(player().lv(), 2);
}

} // namespace
} // namespace qz
