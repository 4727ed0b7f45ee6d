/*
 * Signs a whole client in to a game server in the same process over a real socket. Both ends share
 * one thread, so the loop has to serve the listener and step the client in turn.
 */
#include "network/network_mgr.h"
#include "rules/records/item.h"
#include "rules/records/player.h"
#include "server/game_server.h"
#include "server/listener.h"
#include "support/client_test.h"

#include <chrono>
#include <thread>

namespace qz {
namespace {

using LocalServerLink = test::ClientTest;

TEST_F(LocalServerLink, ClientSignsInOverARealSocket) {
    server::GameServer game({.veteran = true, .quickHashing = true});
    // Port 0 lets the system choose a free port, which the client then takes from port().
    server::Listener listener(game, 0);
    network_mgr::setServer("127.0.0.1", listener.port());
    network_mgr::setWebSocketFactory(platform::connectWebSocket);

    play(R"(wait until state login
            type login/accountbox "ann"
            type login/passwordbox "secret"
            tap enter_game)");
    // A sign-in that fails ends the loop after 20 s, and the expectations below report it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (bag(ItemType::Card).empty() && std::chrono::steady_clock::now() < deadline) {
        listener.poll();
        mGame.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(player().lv(), 60);
    EXPECT_FALSE(bag(ItemType::Card).empty());
}

} // namespace
} // namespace qz
