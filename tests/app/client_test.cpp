#include "support/client_test.h"

#include "base/tick_mgr.h"
#include "core/trap.h"
#include "engine/image.h"
#include "platform/files.h"

namespace qz {
namespace {

using RunningClient = test::ClientTest;

TEST_F(RunningClient, CountsOnlineSecondsButAStallAsOne) {
    EXPECT_EQ(main_frame::nowTick(), -1);
    play(R"(wait 1.5
            expect record player_infor.wealInfo nil
            set record player_infor wealInfo={}
            wait 3
            expect record player_infor.wealInfo.time 3
            skip 600
            expect record player_infor.wealInfo.time 4)");
    EXPECT_NEAR(main_frame::nowTick(), 604.55, 1e-6);
}

TEST_F(RunningClient, AFailingCallbackDoesNotStopTheFrames) {
    tick_mgr::registerTimer(0, 100, [] { fail("a broken timer"); });
    play(R"(wait until state login
            expect error "a broken timer")");
}

TEST_F(RunningClient, ABrokenTableInTheWritableDirectoryStopsStartUp) {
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
    mGame.stop();
    EXPECT_EQ(engine::Node::liveCount(), 0u);
}

TEST_F(RunningClient, ReleasesAnImageOnlyAfterItHasLongBeenUnused) {
    const std::string file = mGame.options().dataDirectory + "probe.png";
    const auto cachedWidth = [] { return engine::Image("probe.png").size().width; };
    engine::Bitmap(4, 4).savePng(file);
    EXPECT_EQ(cachedWidth(), 4);
    engine::Bitmap(8, 8).savePng(file);
    wait(10);
    EXPECT_EQ(cachedWidth(), 4);
    wait(60);
    EXPECT_EQ(cachedWidth(), 8);
}

} // namespace
} // namespace qz
