#pragma once

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "base/import.h"
#include "consts/eopr.h"
#include "network/framing.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "server/game_server.h"
#include "server/role.h"
#include "settings/settings.h"
#include "support/print_value.h"

namespace qz::test {

/// The messages that one request brought, in order, without its acknowledgement.
struct Answer {
    std::vector<std::string> names;
    std::vector<Value> payloads;

    /// The payload of the last message of that name; nil without one.
    Value operator[](std::string_view name) const {
        for (std::size_t index = names.size(); index-- > 0;)
            if (names[index] == name)
                return payloads[index];
        return {};
    }

    /// Whether some message carries the op-result code of that name.
    bool says(std::string_view result) const {
        return std::ranges::any_of(payloads, [&](const Value& payload) {
            return payload["result"] == Value(eopr::code(result));
        });
    }
};

/// A bare connection to the local server, for tests of its rules.
class Caller {
public:
    explicit Caller(server::GameServer& game)
        : mGame(game), mId(game.connect([this](const std::string& frame) { receive(frame); })) {}
    Caller(const Caller&) = delete;
    ~Caller() { mGame.disconnect(mId); }

    Answer ask(std::string_view name, const Value& payload = {}) {
        mReceived = {};
        algo::packMessage(algo::makeEnvelope(name, payload),
                          [&](std::string frame) { mGame.receive(mId, frame); });
        return takePushes();
    }

    /// What the server answers when it refuses the request with that code, without serving it.
    Answer refuse(std::string_view name, const Value& payload, std::string_view code) {
        mReceived = {};
        mGame.refuseRequest(mId, std::string(name), payload, server::Refusal{eopr::code(code)});
        return takePushes();
    }

    Answer signIn(const std::string& userName, const std::string& password = "secret") {
        return ask("Login", Value::table({{"userName", userName}, {"password", password}}));
    }

    /// Signs in and, unless the server has made a veteran, creates a role named as the account.
    Answer enter(const std::string& userName) {
        const Answer answer = signIn(userName);
        if (!answer.says("LoginPlayerNoPlayer"))
            return answer;
        return ask("CreatePlayer", Value::table({{"playerName", userName}}));
    }

    /// Reads or changes the role on the server's side.
    void edit(const std::function<void(server::Role&)>& change) {
        ASSERT_TRUE(mGame.editRole(mId, change));
    }

    /// A copy of the player record as the server has it.
    PlayerView player() {
        Value record;
        edit([&](server::Role& role) { record = role.record().clone(); });
        return PlayerView(record);
    }

    /// What has arrived since the last request.
    Answer takePushes() { return std::exchange(mReceived, {}); }

private:
    void receive(const std::string& frame) {
        algo::unpackMessage(mReassembly, frame, [&](const Value& envelope) {
            if (envelope["msg"]["result"] == Value(eopr::MsgProcess))
                return;
            mReceived.names.push_back(envelope["id"].asString());
            mReceived.payloads.push_back(envelope["msg"]);
        });
    }

    server::GameServer& mGame;
    server::GameServer::ConnectionId mId;
    algo::Reassembly mReassembly;
    Answer mReceived;
};

/// The shipped tables, a manual clock and a seeded chance.
class ServerTest : public testing::Test {
protected:
    void SetUp() override {
        platform::random::seed(1);
        ASSERT_TRUE(settings::init(false, "ALL"));
    }
    void TearDown() override { dropModules(); }

    static inline const server::ServerOptions kNewcomers{.quickHashing = true};
    static inline const server::ServerOptions kVeterans{.veteran = true, .quickHashing = true};

    platform::clock::ManualClock clock;
};

} // namespace qz::test
