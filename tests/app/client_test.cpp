/*
 * Plays short scripts against the whole running client and checks what holds across its modules:
 * the count of online seconds, the import order, and what is left after a failure, a stop or a
 * long wait. Each test gets its own game from the fixture; `play` sends it a script, and the C++
 * lines around it look at state that scripts do not reach.
 */
#include "support/client_test.h"

#include "base/import.h"
#include "base/tick_mgr.h"
#include "core/trap.h"
#include "engine/image.h"
#include "platform/files.h"

namespace qz {
namespace {

using RunningClient = test::ClientTest;

TEST_F(RunningClient, CountsOnlineSecondsButAStallAsOne) {
    // No frame has run yet, and until then the clock reads -1.
    EXPECT_EQ(main_frame::nowTick(), -1);
    // Without a `wealInfo` record the counter has nowhere to count and must not create one. Once
    // the empty table is there, 3 seconds give 3, and the skip of 600 adds a single second.
    play(R"(wait 1.5
            expect record player_infor.wealInfo nil
            set record player_infor wealInfo={}
            wait 3
            expect record player_infor.wealInfo.time 3
            skip 600
            expect record player_infor.wealInfo.time 4)");
    // Unlike the counter, the tick clock takes in the whole stall: 1.5 + 3 + 600 = 604.5, and 0.05
    // beyond the scripted spans.
    EXPECT_NEAR(main_frame::nowTick(), 604.55, 1e-6);
}

TEST_F(RunningClient, CountsOnlineSecondsOnAfterTheClockIsSetBack) {
    // The count is saved before the clock goes back an hour, so the check is on its growth:
    // another 2.5 seconds must add 2, whatever the date says.
    play(R"(set date 2024-06-13 10:00
            set record player_infor wealInfo={}
            wait 2.5
            let counted record player_infor.wealInfo.time
            set date 2024-06-13 09:00
            wait 2.5
            let counted ${counted} + 2
            expect record player_infor.wealInfo.time ${counted})");
}

TEST_F(RunningClient, ImportsItsModulesInTheirFixedOrder) {
    // Each layer after those that it reads while it is made.
    std::vector<std::string> order = {"base.tick_mgr",      "base.data_mgr",
                                      "consts.eopr",        "common_fun",
                                      "collectgar",         "network.netclient",
                                      "network.messagedef", "network.network_mgr",
                                      "settings.settings",  "interface.builder.ui_loader"};
    for (const char* parser : {"node", "layer", "scene", "ttf", "progresstimer", "sprite",
                               "editbox", "scale9sprite", "control", "label", "particle", "menu"})
        order.push_back(std::string("interface.builder.parsers.parse_") + parser);
    for (const char* name :
         {"interface.controls.novice_guide", "interface.scene", "interface.animbutton_mgr",
          "interface.ui.ui_login", "interface.ui.ui_combat", "interface.ui.ui_conquer",
          "interface.ui.ui_athletics", "interface.ui.ui_shop_hotel", "interface.combat_mgr",
          "interface.shake", "interface.layout_mgr", "interface.mum", "interface.prompt",
          "interface.all_message_box", "frame.storage", "frame.main_frame"})
        order.push_back(name);
    // Modules missing from `order` are passed over, so a new one may load between two of these. A
    // listed module that is absent or out of place still breaks the comparison.
    std::vector<std::string> imported;
    for (const LoadInfo& info : loadInfos())
        if (std::ranges::find(order, info.name) != order.end())
            imported.push_back(info.name);
    EXPECT_EQ(imported, order);
    // The filter above would hide an unlisted module at the front, hence this separate check.
    EXPECT_EQ(loadInfos().front().name, "base.tick_mgr");
}

TEST_F(RunningClient, AFailingCallbackDoesNotStopTheFrames) {
    // Reaching the login state shows that frames went on after the failure, which must still be on
    // record.
    tick_mgr::registerTimer(0, 100, [] { fail("a broken timer"); });
    play(R"(wait until state login
            expect error "a broken timer")");
}

TEST_F(RunningClient, ABrokenTableInTheWritableDirectoryStopsStartUp) {
    // A lone quote opens a field that never closes, so the table cannot be parsed.
    platform::files::writeFile(mGame.options().dataDirectory + "assets/settings/settings.csv",
                               "\"");
    mJourney.allowError("settings.csv");
    play(R"(restart
            expect error "初始化载入所有CSV配置 失败"
            wait 0.1)");
    EXPECT_FALSE(mGame.client().isRunning());
    EXPECT_EQ(main_frame::nowTick(), -1);
}

TEST_F(RunningClient, LeavesNoNodeBehindAtExit) {
    play(R"(wait until state login
            push OpResult result=@MoneyNotEnough)");
    // Stopped inside the test, so that the nodes are counted after the exit, with a message still
    // pushed just before it.
    mGame.stop();
    EXPECT_EQ(engine::Node::liveCount(), 0u);
}

TEST_F(RunningClient, ReleasesAnImageOnlyAfterItHasLongBeenUnused) {
    const std::string file = mGame.options().dataDirectory + "probe.png";
    // The image is a temporary that dies at once, so between two calls nothing but the cache can
    // keep it.
    const auto cachedWidth = [] { return engine::Image("probe.png").size().width; };
    engine::Bitmap(4, 4).savePng(file);
    EXPECT_EQ(cachedWidth(), 4);
    engine::Bitmap(8, 8).savePng(file);
    wait(10);
    // Still the old width, though the file has changed. This read is a use as well, so the unused
    // time that matters is the 60 seconds after it.
    EXPECT_EQ(cachedWidth(), 4);
    wait(60);
    EXPECT_EQ(cachedWidth(), 8);
}

} // namespace
} // namespace qz
