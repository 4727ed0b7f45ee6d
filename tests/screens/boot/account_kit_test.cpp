/*
 * Plays scripted sessions on a headless client with the Android profile and checks the file
 * account_kit that it keeps in its data directory while no keyring is in use. One journey drives
 * both runs of a test, so what the first part recorded or left on disk is there for the second.
 * The errors gathered on the way are checked after the game has stopped.
 */
#include "driver/journey.h"
#include "platform/credentials.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace qz::test {
namespace {

namespace fs = std::filesystem;

// The first run records the player's id as role, and the second signs in again on the same data
// directory and must meet the same id.
TEST(AccountKit, KeepsThePhonesGuestAcrossRunsWithoutAKeyring) {
    platform::credentials::useKeyring(false);
    driver::HeadlessClient game;
    game.options().profile = platform::Profile::Android;
    driver::Journey journey(game);
    journey.play(R"(server veteran
                    wait until state login
                    tap enter_game
                    wait until sent Login isSdk=true
                    wait until state home
                    let role record player_infor.id)");
    game.stop();

    platform::credentials::useKeyring(false); // forgets what this run was told, as an exit does
    journey.play(R"(wait until state login
                    tap enter_game
                    wait until state home
                    expect record player_infor.id ${role})");
    game.stop();
    journey.checkErrors();

    // The kit's own file, which no other user may read.
    EXPECT_EQ(fs::status(game.options().dataDirectory + "account_kit").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AccountKit, AFullDiskAtTheFirstStartIsToldAndTheNextTrySignsIn) {
    platform::credentials::useKeyring(false);
    driver::HeadlessClient game;
    game.options().profile = platform::Profile::Android;
    driver::Journey journey(game);
    journey.play(R"(server veteran
                    wait until state load_resource)");

    // Too little room for the kit's file, which the preload's end asks for.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Just the soft limit drops, to 8 bytes a file. The hard limit stays as it was, so the process
    // may raise the soft one again.
    const rlimit full{8, usual.rlim_max};
    // By default SIGXFSZ ends the process; once it is ignored, a write past the limit fails with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    journey.play(R"(wait until text "无法保存账号" within 5
                    expect state load_resource)");
    // The limit holds for the whole process, so it goes back up before the retry has to write the
    // file.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_FALSE(fs::exists(game.options().dataDirectory + "account_kit"));

    journey.play(R"(tap btn2
                    tap enter
                    wait until state login
                    tap enter_game
                    wait until state home)");
    game.stop();
    journey.checkErrors();
    EXPECT_TRUE(fs::exists(game.options().dataDirectory + "account_kit"));
}

} // namespace
} // namespace qz::test
