/*
 * Plays the start-up screen against a local update server or a damaged settings table. The first
 * two tests offer files by name and let a phone's client fetch them; the last one needs no server
 * and breaks the tables in the data folder before the client's first step.
 */
#include "driver/journey.h"
#include "platform/files.h"
#include "screens/boot/update_server.h"

#include <gtest/gtest.h>

namespace qz::test {
namespace {

/// Steps a phone's client until the script's expectations hold; the download takes real time.
void playWithUpdates(const UpdateServer& server, std::string_view script,
                     const SigningKey& key = {}) {
    driver::HeadlessClient game;
    game.options().profile = platform::Profile::Ios;
    game.options().update.packageUrl = server.packageUrl();
    // The default argument makes a fresh key pair per call, which is enough where no signature is
    // served; a test that signs must pass its own key.
    game.options().update.installerKey = key.publicHex();
    driver::Journey journey(game);
    journey.play(script);
    game.stop();
    journey.checkErrors();
}

TEST(Splash, StaysWithTheReasonWhenTheCheckFails) {
    UpdateServer server;
    // Lower than the client's own 18.0.0, so the check ends in an error.
    server.offer("version", "17.0.0");
    playWithUpdates(server, R"(wait until text "版本号错误" within 3600
                               expect text "Ver 18.0.0"
                               screenshot splash)");
}

TEST(Splash, GivesWayToTheGameInItsNewVersion) {
    UpdateServer server;
    server.offer("version", "18.0.1");
    const std::string patch = makeZip({{"assets/news", "x"}});
    const SigningKey key;
    // Names match exactly what follows the base address, which already ends in a slash, so this
    // answers a request with two slashes. The signature covers the zip's bytes.
    server.offer("/18.0.0-18.0.1.zip", patch);
    server.offer("/18.0.0-18.0.1.zip.sig", key.sign(patch));
    playWithUpdates(server, R"(wait until text "Ver 18.0.1" within 3600
                               expect state load_resource)",
                    key);
}

TEST(Splash, StaysWithItsStatusWhenTheTablesFailToLoad) {
    driver::HeadlessClient game;
    ASSERT_TRUE(platform::files::writeFile(
        game.options().dataDirectory + "assets/settings/settings.csv",
        "KeyName,Name,CsvName,Load,Check,CL,MAIN,THREAD\n"
        "OpResult,x,settings/absent.csv,loadOpResult,,TRUE,TRUE,TRUE\n"));
    driver::Journey journey(game);
    journey.play(R"(allow error "faild to load file[settings/absent.csv]"
                    allow error "初始化载入所有CSV配置 失败"
                    wait 1
                    expect text "游戏正在启动，请稍等..."
                    expect text "Ver 18.0.0")");
    EXPECT_FALSE(game.client().isRunning());
    game.stop();
    journey.checkErrors();
}

} // namespace
} // namespace qz::test
