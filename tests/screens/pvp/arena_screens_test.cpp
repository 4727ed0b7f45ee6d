/*
 * Checks the arena panel's countdown, and that a sync arriving on another screen leaves the
 * panel's labels alone.
 */
#include "interface/layout_mgr.h"
#include "screens/pvp/ui_athletics_state.h"
#include "support/client_test.h"

namespace qz::test {
namespace {

using ArenaScreens = ClientTest;

TEST_F(ArenaScreens, TheDailyRewardCountsDownToTwentyTwoOClock) {
    play(R"(include veteran
            tap main/athletics)");
    auto& panel = layout_mgr::get<CUiAthleticsState>();
    // Each case passes a tick one second later than the last, so the panel sees time move on while
    // the date is set by script.
    double tick = 1e6;
    const struct {
        const char* date;
        const char* left;
    } cases[] = {
        {"2024-06-12 21:59", "00:01:00"}, {"2024-06-12 22:00", "24:00:00"},
        {"2024-06-12 22:30", "23:30:00"}, {"2024-06-12 23:30", "22:30:00"},
        {"2024-06-13 00:00", "22:00:00"}, {"2024-06-13 09:05", "12:55:00"},
    };
    for (const auto& [date, left] : cases) {
        play(std::string("set date ") + date);
        panel.process(tick += 1);
        EXPECT_EQ(panel.at("time").text(), left) << date;
    }
}

TEST_F(ArenaScreens, AnArenaSyncElsewhereOnlyUpdatesTheRecord) {
    play(R"(include veteran
            tap main/athletics
            expect label athletics_state/ranking "51"
            tap main/home
            push SC_SyncMatchInfo rank=7
            expect record athletics_infor.rank 7
            expect record athletics_infor.attk.# > 4)");
    // The record already says 7, but the label keeps the rank drawn before leaving.
    EXPECT_EQ(layout_mgr::get<CUiAthleticsState>().at("ranking").text(), "51");
}

} // namespace
} // namespace qz::test
