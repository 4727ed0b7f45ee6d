/*
 * Drives the client link against a LoopbackPeer over real sockets, with hooks that record what the
 * game above would show. Two kinds of time are at work: pumpUntil() waits in real time for the
 * sockets, while pass() moves the game clock that the spinner and the poor-network box go by. A
 * test usually connects, calls pass(0), engages a lock and then sends the request that the lock
 * belongs to. Many tests leave the peer silent and give replies, refusals and acknowledgements
 * straight to RequestLock, to fix their order exactly.
 */
#include "network/network_mgr.h"

#include "base/import.h"
#include "base/storage.h"
#include "base/tick_mgr.h"
#include "core/trap.h"
#include "loopback_peer.h"
#include "network/framing.h"
#include "network/request_lock.h"
#include "support/log_capture.h"
#include "support/print_value.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace qz::network_mgr {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shop id tells the purchases of one test apart in what the peer received.
Value purchase(int shopId) {
    return Value::table({{"shopId", shopId}});
}

/// The link over real sockets, with everything above it replaced by a record of the calls.
class Link : public testing::Test {
protected:
    void SetUp() override {
        setServer("127.0.0.1", mPeer->port());
        setHooks({
            .recvMsg =
                [this](std::string_view name, const Value&) {
                    // Recorded before the throw below, so that a test can see that the faulty
                    // message did arrive.
                    mReceived.emplace_back(name);
                    require(name != "Faulty", "a handler failed");
                },
            .isAtLogin = [this] { return mAtLogin; },
            .goToLogin = [this] { mShown.emplace_back("login"); },
            .authString = [] { return "device"; },
            .showSpinner = [this](std::string_view) { mSpinner = true; },
            .hideSpinner = [this] { mSpinner = false; },
            .showMessage = [this](std::string_view text) { mShown.emplace_back(text); },
            .showOpResult =
                [this](eopr::Code code) {
                    mShown.emplace_back(code == eopr::ConnectionClose ? "closed" : "other");
                },
            .stopTutorial = [] {},
        });
    }

    // The hooks hold this fixture, so they are dropped while it still exists.
    void TearDown() override { dropModules(); }

    // Polls both ends on this thread until the condition holds, and throws after 20 s instead of
    // hanging. A condition that holds already polls nothing.
    void pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            require(std::chrono::steady_clock::now() < deadline, "nothing happened on the link");
            poll();
            // A test may have done away with the peer to play an absent server.
            if (mPeer)
                mPeer->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void connect() {
        ASSERT_TRUE(init());
        pumpUntil(isOpen);
        // Set only once the link is open, so the first link of a test counts as one for the login.
        // A later connect() in the same test opens as a reconnect.
        mAtLogin = false;
    }

    void dropLink() {
        mPeer->drop();
        // The client notices the closed socket only while it is polled.
        pumpUntil([] { return !isOpen(); });
    }

    /// All that the peer has been sent since the last call. A marker request flushes it out.
    std::vector<Value> sent() {
        // Messages arrive in the order they were sent, so once the marker is here all before it
        // are too. The marker is then taken off the result.
        send("CheckName", "marker");
        std::vector<Value> envelopes;
        algo::Reassembly holder;
        pumpUntil([&] {
            for (const std::string& frame : mPeer->takeFrames())
                algo::unpackMessage(holder, frame, [&](const Value& e) { envelopes.push_back(e); });
            return !envelopes.empty() && envelopes.back()["id"] == "CheckName";
        });
        envelopes.pop_back();
        return envelopes;
    }

    void push(std::string_view name, const Value& payload = {}) {
        // Packs as for real traffic, so a large payload reaches the client in several frames.
        algo::packMessage(algo::makeEnvelope(name, payload),
                          [this](const std::string& frame) { mPeer->send(frame); });
    }

    /// What the network client tells the lock and the link of a message from the server.
    static void receive(std::string_view name, eopr::Code result) {
        // An OpResult with MsgProcess is the acknowledgement that closes an answer. With another
        // code, OpResult is a bare refusal that does not name its request; all other names are
        // replies, good or refused.
        if (name == "OpResult" && result == eopr::MsgProcess)
            return acknowledged();
        if (result == eopr::Ok)
            RequestLock::replied(name);
        else
            RequestLock::refused(name);
    }

    static void pass(double seconds) {
        // The clock moves first, so that the tick sees the new time. pass(0) runs one tick without
        // moving it.
        main_frame::advanceClock(seconds);
        tick_mgr::process(seconds, main_frame::nowTick());
    }

    test::LogCapture mLog;
    // Built before SetUp() runs, which needs its port. Optional, so that a test can destroy it
    // early.
    std::optional<test::LoopbackPeer> mPeer{std::in_place};
    std::vector<std::string> mReceived;
    std::vector<std::string> mShown;
    bool mSpinner = false;
    bool mAtLogin = true;
    RequestLock mLock;
};

TEST_F(Link, CarriesLargeMessagesBothWaysAndSurvivesBadOnes) {
    // A host name in place of the address: it may also resolve to IPv6, while the peer listens on
    // the IPv4 loopback alone.
    setServer("localhost", mPeer->port());
    connect();
    const Value guides = Value::table();
    // Enough entries to need several pieces on the way out and on the way back.
    for (int id = 1; id <= 3000; ++id)
        guides.set(id * 7, true);
    EXPECT_TRUE(send("CS_SaveNovice", guides));
    EXPECT_THAT(sent(), ElementsAre(algo::makeEnvelope("CS_SaveNovice", guides)));

    mPeer->send("\xc1 garbage");
    push("Faulty");
    push("Large", guides);
    // The garbage never reaches the hook, so two messages are all to wait for. The throwing
    // handler in between costs neither the next message nor the link.
    pumpUntil([this] { return mReceived.size() == 2; });
    EXPECT_THAT(mReceived, ElementsAre("Faulty", "Large"));
    EXPECT_TRUE(isOpen());

    dump();
    EXPECT_EQ(mLog.count(core::LogLevel::Must, "消息名:Large\t消息条数:1\t"), 1);
    EXPECT_EQ(mLog.count(core::LogLevel::Must, "消息名:CS_SaveNovice\t消息条数:1\t"), 0)
        << "each piece counts";
}

TEST_F(Link, SilentServerGivesTheSpinnerAndThenTheBox) {
    connect();
    pass(0);
    mLock.engage();
    send("CS_ShopBuy", purchase(1));
    // The spinner is due after 1.2 s: nothing at 1.19, and it is there at 1.21.
    pass(1.19);
    EXPECT_FALSE(mSpinner);
    pass(0.02);
    EXPECT_TRUE(mSpinner);

    send("CS_ShopBuy", purchase(2));
    // By now the first purchase has waited 11.2 s, but the second only 9.99. The box comes at
    // 10.01 s after the second.
    pass(9.99);
    EXPECT_THAT(mShown, IsEmpty()) << "a second request restarts the wait";
    EXPECT_TRUE(mLock.engaged());
    pass(0.02);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText));
    EXPECT_TRUE(mLock.engaged()) << "the answer may still come";
    // A lock that outlasted its box is still freed when the link goes.
    dropLink();
    EXPECT_FALSE(mLock.engaged());
}

TEST_F(Link, TheOldestRequestNotYetAcknowledgedHasTheSpinnerAndTheBox) {
    connect();
    pass(0);
    RequestLock first;
    first.engage();
    send("CS_ShopBuy", purchase(1));
    pass(5);
    mLock.engage();
    send("CS_ShopBuy", purchase(2));
    pass(0.5);
    // At 5.5 s the first purchase gets its whole answer. The second has then waited 0.5 s, so the
    // spinner goes and returns 0.71 s later, at 1.21 s of its own wait.
    RequestLock::replied("SC_ShopBuyRet");
    acknowledged();
    EXPECT_FALSE(mSpinner);
    pass(0.71);
    EXPECT_TRUE(mSpinner) << "the second request waits on";
    RequestLock::replied("SC_ShopBuyRet");
    acknowledged();
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, IsEmpty()) << "nothing is out";

    // The resent request goes out before the reconnect's acknowledgement.
    storage::set("account", Value::table({{"userName", "ann"}, {"password", "hunter2"}}));
    // With an account stored the client reconnects by itself, so the login does not show up in the
    // list.
    dropLink();
    mShown.clear();
    EXPECT_FALSE(send("CS_ShopBuy", purchase(3)));
    pumpUntil(isOpen);
    pass(0.5);
    reSend();
    // This goes to the reconnect request, which went out first. The purchase waits on: spinner at
    // 1.21 s and box at 10.01 s after reSend().
    acknowledged();
    pass(1.21);
    EXPECT_TRUE(mSpinner);
    pass(8.8);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText));
}

TEST_F(Link, AfterThePoorNetworkBoxALostAcknowledgementShiftsNoRefusal) {
    connect();
    pass(0);
    RequestLock lost;
    lost.engage();
    send("CS_ShopBuy", purchase(1));
    pass(10.01);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText));
    EXPECT_TRUE(lost.engaged()) << "its answer may still come";

    // After its box the lost purchase no longer takes answers that go by position, so a bare
    // refusal and an acknowledgement fall on the new request in each round.
    for (int round = 0; round < 3; ++round) {
        mLock.engage();
        send("CS_ShopBuy", purchase(2));
        RequestLock::refused();
        acknowledged();
        EXPECT_FALSE(mLock.engaged()) << round;
        EXPECT_TRUE(lost.engaged()) << round;
    }
    RequestLock::refused("SC_ShopBuyRet");
    EXPECT_FALSE(lost.engaged()) << "a named reply that comes late still finds it";

    // Each request has its box, the spinner does not cover the box just shown, and what is left
    // waits on.
    send("CS_ShopBuy", purchase(3));
    // Purchase 3 leaves at 0 s, 4 at 1 s and 5 at 5 s. The acknowledgement at 6 s ends 3, and the
    // box at 11.01 s is for 4. Purchase 5 has then waited 6.01 s, and the bare refusal falls on
    // it.
    pass(1);
    RequestLock later;
    later.engage();
    send("CS_ShopBuy", purchase(4));
    pass(4);
    mLock.engage();
    send("CS_ShopBuy", purchase(5));
    pass(1);
    acknowledged();
    pass(5.01);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText, kPoorNetworkText));
    EXPECT_FALSE(mSpinner);
    RequestLock::refused();
    EXPECT_TRUE(later.engaged()) << "the box was for it";
    EXPECT_FALSE(mLock.engaged());
}

TEST_F(Link, ARequestTakenAsAcknowledgedTooEarlyIsFreedAndBringsNoBox) {
    connect();
    pass(0);
    // The doubled acknowledgement of the request before it is taken for its own, which ends it.
    // Then its own answer comes, a second request having gone out meanwhile, or never.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered late" : "never answered");
        mShown.clear();
        send("CS_SignDay");
        acknowledged();
        int failures = 0;
        RequestLock early;
        early.engage([&] { ++failures; });
        send("CS_ShopBuy", purchase(1));
        // The doubled acknowledgement: it ends the purchase and fails its lock at once, which is
        // the single failure counted at the end.
        acknowledged();
        EXPECT_FALSE(early.engaged()) << "no more of its answer is awaited";
        pass(1.21);
        EXPECT_FALSE(mSpinner);
        if (answered) {
            mLock.engage();
            send("CS_ShopBuy", purchase(2));
            EXPECT_FALSE(RequestLock::refused("SC_ShopBuyRet"));
            // The refusal and acknowledgement of the first purchase end the second one. The
            // second's own answer below then finds nothing out and must do no harm.
            acknowledged();
            EXPECT_FALSE(mLock.engaged()) << "the first one's answer looks like the second one's";
            RequestLock::refused("SC_ShopBuyRet");
            acknowledged();
        }
        pass(10);
        EXPECT_THAT(mShown, IsEmpty()) << "nothing is out";

        // Proves that no stray entry is left: were one still out, the bare refusal would fall on
        // it and not on the new lock.
        for (int round = 0; round < 2; ++round) {
            RequestLock later;
            later.engage();
            send("CS_ShopBuy", purchase(3));
            RequestLock::refused();
            acknowledged();
            EXPECT_FALSE(later.engaged()) << round;
        }
        EXPECT_EQ(failures, 1);
        pass(20);
        EXPECT_THAT(mShown, IsEmpty()) << "nothing more is out";
        EXPECT_FALSE(mSpinner);
    }
}

// The server answers in order, each answer its state, its reply if any and its acknowledgement;
// the link is slow, or loses or doubles an acknowledgement. Each refusal fails its own request,
// and an answer that came whole brings no box.
TEST_F(Link, ARefusalFallsOnItsOwnRequestWhenAnAnswerIsSlow) {
    // The forge goes out after the box that the chat brought, or before it, so that the box is
    // shown for both.
    for (const bool forgeBeforeTheBox : {false, true}) {
        SCOPED_TRACE(forgeBeforeTheBox ? "forge before the box" : "forge after the box");
        connect();
        pass(0);
        mShown.clear();
        RequestLock chat;
        chat.engage();
        send("CS_ChatWorld", Value::table({{"msg", "hi"}}));
        // Forge before the box: chat at 0 s, forge at 5 s, box at 15.01 s. Forge after it: chat at
        // 0 s, box at 10.01 s, forge at 12.01 s.
        pass(forgeBeforeTheBox ? 5 : 10.01);
        const auto sendForge = [this] {
            mLock.engage();
            send("EquipForge", Value::table({{"idx", 1}}));
        };
        if (forgeBeforeTheBox)
            sendForge();
        pass(forgeBeforeTheBox ? 10.01 : 2);
        EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText)) << "10 s after the last request sent";
        if (!forgeBeforeTheBox)
            sendForge();
        pass(5);
        // The chat's answer comes whole, reply and acknowledgement, and only then the forge's. The
        // bare refusal must therefore pass over the chat, late as it was.
        receive("SC_ChatRet", eopr::Ok);
        chat.release();
        receive("OpResult", eopr::MsgProcess);
        receive("OpResult", eopr::code("NotEnoughMoney"));
        EXPECT_FALSE(mLock.engaged()) << "the forge's refusal";
        receive("OpResult", eopr::MsgProcess);
        pass(20);
        EXPECT_FALSE(mSpinner);
        EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText)) << "nothing is out";
        // Leaves a closed link for the next round, whose own connect() then adds to the list of
        // things shown. Hence the clear() after it.
        dropLink();
    }
}

TEST_F(Link, ADoubledAcknowledgementEndsTheNextRequestWhoseLateRefusalFreesNoOther) {
    connect();
    pass(0);
    send("CS_SignDay");
    mLock.engage();
    send("CS_GiveSummonTimes", Value::table({{"id", 7}}));
    receive("OpResult", eopr::MsgProcess);
    // The sign-day request had the first of these, so its double falls on the gift and frees the
    // gift's lock.
    receive("OpResult", eopr::MsgProcess);
    EXPECT_FALSE(mLock.engaged()) << "the second acknowledgement is taken for its own";
    pass(1.21);
    EXPECT_FALSE(mSpinner);
    RequestLock other;
    other.engage();
    send("CS_SignDay");
    // A reply with a name is matched by that name. No gift is out any more, so the sign-day
    // request keeps its lock.
    receive("SC_GiveSummonTimesRet", eopr::code("LimitReached"));
    EXPECT_TRUE(other.engaged()) << "it does not answer that request";
    receive("OpResult", eopr::MsgProcess);
    EXPECT_FALSE(other.engaged()) << "an acknowledgement that goes by position";
    // The real acknowledgement of the sign-day request comes when nothing is out, and is passed
    // over.
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, IsEmpty()) << "every answer came whole";
}

TEST_F(Link, ARefusalFallsOnItsOwnRequestAfterALostAcknowledgement) {
    connect();
    pass(0);
    RequestLock chat;
    chat.engage();
    send("CS_ChatWorld", Value::table({{"msg", "hi"}}));
    mLock.engage();
    send("CardDevelop", Value::table({{"idx", 1}, {"times", 1}}));
    // The chat is refused by name, and its acknowledgement never comes. The bare refusal that
    // follows goes to the next request, because the chat has had its reply.
    receive("SC_ChatRet", eopr::code("BadRequest"));
    EXPECT_FALSE(chat.engaged());
    EXPECT_TRUE(mLock.engaged());
    receive("OpResult", eopr::code("NotEnoughMoney"));
    EXPECT_FALSE(mLock.engaged()) << "the chat had its own refusal";
    // One acknowledgement closes both: were the chat still waiting for its own, a box would be due
    // at 10.01 s.
    receive("OpResult", eopr::MsgProcess);
    pass(10.01);
    EXPECT_THAT(mShown, IsEmpty())
        << "the chat had its refusal before, so its acknowledgement came";
    EXPECT_FALSE(mSpinner);
}

TEST_F(Link, APushWithTheNameOfAReplyTakesNoPartOfAnAnswer) {
    connect();
    pass(0);
    // Another player's world chat line comes while a fitting, which has no reply, is answered
    // ahead of the player's own line.
    mLock.engage();
    send("FitCard", Value::table({{"srcIdx", 1}, {"tarIdx", 2}}));
    RequestLock chat;
    chat.engage();
    send("CS_ChatWorld", Value::table({{"msg", "hi"}}));
    // By name this could be the reply to the player's own line, but the fitting ahead has not been
    // acknowledged. It must not use up the chat's claim to its own reply.
    receive("SC_ChatRet", eopr::Ok);
    receive("OpResult", eopr::MsgProcess);
    // A fitting has no reply of its own, so the test releases the lock itself, as after a success.
    mLock.release();
    receive("SC_ChatRet", eopr::code("BadRequest"));
    EXPECT_FALSE(chat.engaged()) << "the chat's own refusal";
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, IsEmpty()) << "every answer came whole";

    // A friend's record, pushed while the player removes another friend, is no reply of that
    // request: its refusal is its own, not the chat's behind it.
    mLock.engage();
    send("DeleteFriend", Value::table({{"playerId", 7}}));
    chat.engage();
    send("CS_ChatWorld", Value::table({{"msg", "hi"}}));
    receive("SyncFriendOp", eopr::Ok);
    // If the push had counted as the removal's reply, this bare refusal would pass on to the chat
    // and free the wrong lock.
    receive("OpResult", eopr::code("BadRequest"));
    EXPECT_FALSE(mLock.engaged()) << "the removal's refusal";
    EXPECT_TRUE(chat.engaged());
    receive("OpResult", eopr::MsgProcess);
    receive("SC_ChatRet", eopr::Ok);
    chat.release();
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_THAT(mShown, IsEmpty()) << "every answer came whole";

    // A mail from another player comes while a mail is dealt with, which is then refused.
    mLock.engage();
    send("CS_DealMail", 5);
    // The same with no second request behind: the push must leave the deal open to the refusal
    // that follows.
    receive("SC_SyncMailOp", eopr::Ok);
    receive("OpResult", eopr::code("MailNotFound"));
    EXPECT_FALSE(mLock.engaged()) << "the deal's refusal";
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_THAT(mShown, IsEmpty()) << "every answer came whole";
}

TEST_F(Link, AnAnswerSlowerThanTheBoxLeavesTheRequestsAfterItFree) {
    connect();
    pass(0);
    // A private chat line is answered by its acknowledgement alone, 17 s after it went out. After
    // the box the player forges, and the forge is refused in a bare result.
    RequestLock chat;
    chat.engage();
    send("CS_ChatPrivate", Value::table({{"msg", "hi"}, {"name", "bob"}}));
    pass(10.01);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText));
    pass(2);
    int refusals = 0;
    mLock.engage([&] { ++refusals; });
    send("EquipForge", Value::table({{"idx", 1}}));
    // The forge went out at 12.01 s, so the chat's acknowledgement comes 5 s into the forge's
    // wait. The chat, having had its box, no longer takes it.
    pass(5);
    receive("OpResult", eopr::MsgProcess);
    EXPECT_FALSE(mLock.engaged()) << "taken for the forge's, it ends the forge's wait";
    // Nothing is out when the forge's real refusal arrives. The lock's routine has run once
    // already and does not run again.
    receive("OpResult", eopr::code("NotEnoughMoney"));
    receive("OpResult", eopr::MsgProcess);
    EXPECT_EQ(refusals, 1);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText)) << "no second box";

    // The forge button works, and the next forge's answer brings nothing.
    mLock.engage();
    send("EquipForge", Value::table({{"idx", 1}}));
    receive("EquipForgeRet", eopr::Ok);
    mLock.release();
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText));
}

TEST_F(Link, ALostAnswerMakesNoLaterRequestOfItsNameWait) {
    struct Case {
        const char* request;
        Value payload;
        std::vector<const char*> replies;
    };
    const Value credentials =
        Value::table({{"auth", "device"}, {"password", "pw"}, {"userName", "ann"}});
    // The login takes two replies before its acknowledgement, the forge one. Both must close a
    // later request of the same name while the lost one stays unanswered.
    for (const auto& [request, payload, replies] :
         {Case{"EquipForge", Value::table({{"idx", 1}}), {"EquipForgeRet"}},
          Case{"Login", credentials, {"LoginRet", "LoginPlayerRet"}}}) {
        SCOPED_TRACE(request);
        connect();
        pass(0);
        // The round before ended with a dropped link, and what that and the new connect showed
        // does not belong here.
        mShown.clear();
        RequestLock lost;
        lost.engage();
        send(request, payload);
        pass(10.01);
        EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText));
        for (int round = 0; round < 3; ++round) {
            mLock.engage();
            send(request, payload);
            // With the second that passes after the answer this makes 1.5 s since the send, beyond
            // the 1.2 s at which a request still out would bring the spinner.
            pass(0.5);
            for (const char* reply : replies)
                receive(reply, eopr::Ok);
            mLock.release();
            receive("OpResult", eopr::MsgProcess);
            pass(1);
            EXPECT_FALSE(mSpinner) << round;
        }
        pass(20);
        EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText)) << "every later answer came whole";
        EXPECT_TRUE(lost.engaged()) << "its screen may stay locked until it is left";
        dropLink();
    }
}

TEST_F(Link, AfterALostAcknowledgementARefusalInANamedReplyIsItsOwnRequests) {
    connect();
    pass(0);
    // A gift to a friend is answered, and its acknowledgement is lost; a gift to a second friend is
    // refused in its reply.
    RequestLock first;
    first.engage();
    send("CS_GiveSummonTimes", Value::table({{"id", 7}}));
    receive("SC_GiveSummonTimesRet", eopr::Ok);
    first.release();
    mLock.engage();
    send("CS_GiveSummonTimes", Value::table({{"id", 8}}));
    // Two gifts of one name are out. The first has had its reply, so this refusal belongs to the
    // second.
    receive("SC_GiveSummonTimesRet", eopr::code("FriendGiftsFull"));
    EXPECT_FALSE(mLock.engaged()) << "its own refusal";
    receive("OpResult", eopr::MsgProcess);
    // Beyond 1.2 s for both gifts: the spinner would be back if the first still waited for its
    // lost acknowledgement.
    pass(1.3);
    EXPECT_FALSE(mSpinner) << "the first gift had its reply before the second's acknowledgement";
    mLock.engage();
    send("CS_GiveSummonTimes", Value::table({{"id", 9}}));
    receive("SC_GiveSummonTimesRet", eopr::Ok);
    mLock.release();
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, IsEmpty()) << "every gift has had its answer";
}

TEST_F(Link, ASignInAnsweredAndThenRefusedInABareResultIsFreedByItsAcknowledgement) {
    connect();
    pass(0);
    for (const bool acknowledged : {true, false}) {
        SCOPED_TRACE(acknowledged ? "acknowledged" : "its acknowledgement lost");
        mShown.clear();
        int failures = 0;
        // A sign-in takes LoginRet and LoginPlayerRet. Here only the first comes, followed by a
        // bare refusal, so the answer stays incomplete.
        mLock.engage([&] { ++failures; });
        send("Login", Value::table({{"auth", "device"}, {"password", "pw"}, {"userName", "ann"}}));
        receive("LoginRet", eopr::Ok);
        receive("OpResult", eopr::code("BadRequest"));
        // This is the flag of the loop, which hides the function of the same name; receive()
        // brings the acknowledgement instead.
        if (acknowledged) {
            EXPECT_TRUE(mLock.engaged()) << "it is no refusal of a request that has no reply yet";
            receive("OpResult", eopr::MsgProcess);
            EXPECT_FALSE(mLock.engaged()) << "no more of its answer will come";
            pass(20);
            EXPECT_THAT(mShown, IsEmpty());
        } else {
            pass(10.01);
            EXPECT_THAT(mShown, ElementsAre(kPoorNetworkText)) << "whose OK frees the login";
            // With the acknowledgement lost, the lock fails when the link closes. Either way its
            // routine runs exactly once.
            dropLink();
            connect();
        }
        EXPECT_EQ(failures, 1);
    }
}

TEST_F(Link, AnswersThatCameWholeOutOfOrderBringNoSpinnerAndNoBox) {
    connect();
    pass(0);
    // A world chat line is answered late, after a make that went out behind it; a second make
    // follows.
    RequestLock chat;
    chat.engage();
    send("CS_ChatWorld", Value::table({{"msg", "hi"}}));
    mLock.engage();
    send("CS_MakeEquip", Value::table({{"idx", 3}, {"type", 1}}));
    // The make stands behind the chat, but its named refusal finds it there and leaves the chat
    // locked.
    receive("SC_MakeEquipRet", eopr::code("NotEnoughMaterial"));
    EXPECT_FALSE(mLock.engaged());
    EXPECT_TRUE(chat.engaged());
    receive("OpResult", eopr::MsgProcess);
    pass(2);
    receive("SC_ChatRet", eopr::Ok);
    chat.release();
    // The chat's answer is now whole as well. The second make starts with nothing out, and no wait
    // from before may show after its answer.
    receive("OpResult", eopr::MsgProcess);
    mLock.engage();
    send("CS_MakeEquip", Value::table({{"idx", 3}, {"type", 1}}));
    receive("SC_MakeEquipRet", eopr::Ok);
    mLock.release();
    receive("OpResult", eopr::MsgProcess);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, IsEmpty());

    // Another player's chat line comes between a forge's reply and its acknowledgement, while the
    // player's own line is out behind the forge; that line is then refused.
    mLock.engage();
    send("EquipForge", Value::table({{"idx", 1}}));
    int refusals = 0;
    chat.engage([&] { ++refusals; });
    send("CS_ChatWorld", Value::table({{"msg", "hi"}}));
    receive("EquipForgeRet", eopr::Ok);
    mLock.release();
    // The other player's line has the name of the reply the player's own line waits for.
    receive("SC_ChatRet", eopr::Ok);
    receive("OpResult", eopr::MsgProcess);
    receive("SC_ChatRet", eopr::code("BadRequest"));
    receive("OpResult", eopr::MsgProcess);
    EXPECT_FALSE(chat.engaged());
    // The routine may run once or not at all, but not twice, though two replies of its name came.
    EXPECT_LE(refusals, 1);
    pass(20);
    EXPECT_FALSE(mSpinner);
    EXPECT_THAT(mShown, IsEmpty());
}

// Works on the record of requests alone, without a link. A reply or refusal gives true when it
// belongs to a request of the ended game, and false when it is the current game's.
TEST_F(Link, OnceASignInIsAnsweredNothingOfTheGameBeforeItIsStillOut) {
    // Requests of the game that ended never had their answers; the sign-in after them has.
    RequestLock::requestSent("CS_MakeEquip");
    RequestLock::requestSent("CS_MakeEquip");
    RequestLock::gameEnded();
    RequestLock::requestSent("Login");
    RequestLock::requestSent("CS_MakeEquip");
    // Three makes are out, two of them old. The oldest takes the refusal, which marks it as a
    // leftover.
    EXPECT_TRUE(RequestLock::refused("SC_MakeEquipRet"));
    RequestLock::acknowledged();
    // The server answers in order, so the sign-in's reply shows that the second old make will get
    // no answer. It no longer counts, and the next refusal is the new make's.
    EXPECT_FALSE(RequestLock::replied("LoginRet"));
    RequestLock::acknowledged();
    EXPECT_FALSE(RequestLock::refused("SC_MakeEquipRet")) << "the new game's own";
    RequestLock::acknowledged();
    EXPECT_FALSE(RequestLock::oldestUnacknowledged()) << "the acknowledgement was the sign-in's";
}

TEST_F(Link, ALockLongOverdueStillFailsWithTheLink) {
    connect();
    pass(0);
    RequestLock lost;
    lost.engage();
    send("CS_ShopBuy", purchase(1));
    pass(10.01);
    // Each round sends one more purchase and lets it run into its box: 20 rounds and the first one
    // make 21.
    for (int round = 0; round < 20; ++round) {
        send("CS_ShopBuy", purchase(2));
        pass(10.01);
    }
    EXPECT_EQ(mShown.size(), 21);
    EXPECT_TRUE(lost.engaged());
    dropLink();
    EXPECT_FALSE(lost.engaged()) << "never answered, it is not locked for good";

    // An answer slower than the box: its acknowledgement is taken for the next request's, whose
    // refusal then finds nothing out. That request is not locked for good either.
    connect();
    pass(0);
    RequestLock slow;
    slow.engage();
    send("CS_ShopBuy", purchase(1));
    pass(10.01);
    mLock.engage();
    send("CS_SignDay");
    pass(1);
    // The late acknowledgement of the slow purchase. The refusal and the acknowledgement after it
    // are the ones meant for the sign-day request.
    acknowledged();
    RequestLock::refused();
    acknowledged();
    // Closing the link fails what is still locked, whichever request the answers were counted for.
    dropLink();
    EXPECT_FALSE(mLock.engaged());
    EXPECT_FALSE(slow.engaged());
}

TEST_F(Link, ReconnectsAndSendsTheLastFailedRequestExactlyOnce) {
    storage::set("account", Value::table({{"userName", "ann"}, {"password", "hunter2"}}));
    const Value reconnect = algo::makeEnvelope(
        "CS_ReConnect",
        Value::table({{"userName", "ann"}, {"password", "hunter2"}, {"auth", "device"}}));
    connect();
    mLock.engage();
    // A lock with no request sent under it also fails with the link, so no screen stays blocked.
    dropLink();
    EXPECT_THAT(mShown, ElementsAre("closed"));
    EXPECT_FALSE(mLock.engaged());

    mLock.engage();
    // With the link down send() gives false, keeps the request and starts to open the link. A
    // single request is kept, so the second purchase takes the place of the first.
    EXPECT_FALSE(send("CS_ShopBuy", purchase(1)));
    RequestLock replacing;
    replacing.engage();
    EXPECT_FALSE(send("CS_ShopBuy", purchase(2)));
    EXPECT_FALSE(mLock.engaged()) << "its request will never go out";
    pumpUntil(isOpen);
    // The reconnect request goes out by itself when the link opens, with auth from the hook. The
    // kept purchase waits for reSend().
    EXPECT_THAT(sent(), ElementsAre(reconnect));
    reSend();
    EXPECT_THAT(sent(), ElementsAre(algo::makeEnvelope("CS_ShopBuy", purchase(2))));
    EXPECT_TRUE(replacing.engaged()) << "its request went out at last";

    dropLink();
    connect();
    // The purchase was sent once already, so a second reconnect must not repeat it.
    reSend();
    EXPECT_THAT(sent(), ElementsAre(reconnect));
    // Covers all the lines logged during the test, the sending of the reconnect request among
    // them.
    for (const core::LogLine& line : mLog.lines())
        EXPECT_THAT(line.text, testing::Not(testing::HasSubstr("hunter2")));
}

TEST_F(Link, ReconnectWithoutAnAccountGoesToTheLoginAndForgetsTheRequest) {
    // Plays a game in progress with no stored account: there is nothing to reconnect with, so the
    // player is led to the login.
    mAtLogin = false;
    EXPECT_FALSE(send("CS_ShopBuy", purchase(1)));
    pumpUntil(isOpen);
    EXPECT_THAT(mShown, ElementsAre("login"));
    reSend();
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Link, ALinkOpenedForTheLoginForgetsTheRequestKeptBeforeIt) {
    storage::set("account", Value::table({{"userName", "ann"}, {"password", "hunter2"}}));
    mLock.engage();
    EXPECT_FALSE(send("CS_ShopBuy", purchase(1)));
    // The fixture is still at the login here, so this link brings no reconnect, and the request
    // kept for it is dropped together with its lock.
    pumpUntil(isOpen);
    EXPECT_FALSE(mLock.engaged()) << "its request will never go out";

    // The game signed in next reconnects, and is sent nothing of what was asked before it.
    mAtLogin = false;
    dropLink();
    init();
    pumpUntil(isOpen);
    // Nothing is kept any more, so the peer sees the reconnect request alone.
    reSend();
    EXPECT_THAT(
        sent(),
        ElementsAre(algo::makeEnvelope(
            "CS_ReConnect",
            Value::table({{"userName", "ann"}, {"password", "hunter2"}, {"auth", "device"}}))));
}

TEST_F(Link, MessageCutOffByACloseDoesNotReachTheNextConnection) {
    const std::string longText(3000, 'a');
    connect();
    // A split record in raw MessagePack: a map of two, the piece xyz, and finish set to false. The
    // literal is cut in two because the f of finish would otherwise be read as part of the hex
    // escape.
    mPeer->send("\x82\xa7@split@\xa3xyz\xa6"
                "finish\xc2");
    // A binary frame header that announces 0x7d, or 125, bytes and is followed by 16, so the frame
    // never becomes complete.
    mPeer->sendRaw("\x82\x7d half of a frame");
    dropLink();

    connect();
    // 3000 characters exceed the limit for one frame, so this message is split too. Its pieces
    // would be joined to the stale xyz if that had been kept.
    push("Next", longText);
    pumpUntil([this] { return !mReceived.empty(); });
    EXPECT_THAT(mReceived, ElementsAre("Next"));
}

TEST_F(Link, AbsentServerIsReportedAsAClosedLink) {
    mPeer.reset();
    // The attempt starts well and fails later, so init() gives true and the closed state follows
    // from polling. An address with no host fails at once.
    EXPECT_TRUE(init());
    pumpUntil([] { return wsGetState() == LinkState::Closed; });
    EXPECT_THAT(mShown, ElementsAre("closed"));
    EXPECT_EQ(mLog.errors("websocket Error was fired"), 1);

    setServer("", 0);
    EXPECT_FALSE(init());
    EXPECT_EQ(mLog.errors("connect to server ws://:0 failed!!!"), 1);
}

TEST_F(Link, RequestThatFailsItsTemplateStaysHomeAndUnlocksItsScreen) {
    connect();
    int unlocks = 0;
    mLock.engage([&] { ++unlocks; });
    RequestLock answered;
    answered.engage([&] { ++unlocks; });
    // A released lock has had its answer and must not be failed by the refused sends below.
    answered.release();
    // This lock is destroyed at the end of the statement, and its routine goes with it uncalled.
    // Of the three, the one held by mLock is left to count.
    RequestLock().engage([&] { ++unlocks; });

    // The template has no such key, and the next call brings no payload. Both stop before the
    // socket, and the first already frees the lock, so the count stays at 1.
    EXPECT_FALSE(send("CS_ShopBuy", Value::table({{"price", 0}})));
    EXPECT_FALSE(send("CS_ShopBuy"));
    EXPECT_EQ(unlocks, 1);
    EXPECT_THAT(sent(), IsEmpty());

    storage::set("account", Value::table({{"userName", "ann"}, {"password", "hunter2"}}));
    dropLink();
    init();
    pumpUntil(isOpen);
    EXPECT_THAT(
        sent(),
        ElementsAre(algo::makeEnvelope(
            "CS_ReConnect",
            Value::table({{"userName", "ann"}, {"password", "hunter2"}, {"auth", "device"}}))));
    RequestLock waiting;
    waiting.engage();
    send("CS_ShopBuy", purchase(1));
    mLog.clear();
    // The purchase went out over an open link, so there is nothing to repeat: the peer sees it
    // once, and its lock is left alone.
    reSend();
    EXPECT_EQ(mLog.errors(), 0) << "it was tried again";
    EXPECT_TRUE(waiting.engaged());
    EXPECT_THAT(sent(), ElementsAre(algo::makeEnvelope("CS_ShopBuy", purchase(1))));
}

} // namespace
} // namespace qz::network_mgr
