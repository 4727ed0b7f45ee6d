#include "driver/journey.h"
#include "platform/credentials.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace qz::test {
namespace {

namespace fs = std::filesystem;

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

} // namespace
} // namespace qz::test
