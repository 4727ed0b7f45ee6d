#include "driver/journey.h"
#include "screens/boot/update_server.h"

#include <gtest/gtest.h>

namespace qz::test {
namespace {

/// Steps a phone's client until the script's expectations hold; the download takes real time.
void playWithUpdates(const UpdateServer& server, std::string_view script) {
    driver::HeadlessClient game;
    game.options().profile = platform::Profile::Ios;
    game.options().update.packageUrl = server.packageUrl();
    driver::Journey journey(game);
    journey.play(script);
    game.stop();
    journey.checkErrors();
}

TEST(Splash, StaysWithTheReasonWhenTheCheckFails) {
    UpdateServer server;
    server.offer("version", "17.0.0");
    playWithUpdates(server, R"(wait until text "版本号错误" within 3600
                               expect text "Ver 18.0.0"
                               screenshot splash)");
}

TEST(Splash, GivesWayToTheGameInItsNewVersion) {
    UpdateServer server;
    server.offer("version", "18.0.1");
    server.offer("/18.0.0-18.0.1.zip", makeZip({{"assets/news", "x"}}));
    playWithUpdates(server, R"(wait until text "Ver 18.0.1" within 3600
                               expect state load_resource)");
}

} // namespace
} // namespace qz::test
