#pragma once

#include "consts/egame.h"
#include "driver/headless_client.h"
#include "interface/layout_mgr.h"
#include "screens/activities/ui_active.h"

#include <array>
#include <optional>
#include <span>

namespace qz::test {

/// A screen that draws numbers of the player's record: a state, or a page of the activities hub.
struct RecordScreen {
    const char* state;
    std::optional<ActiveType> page;
};

/// The sheet comes first: its countdowns step while the others are drawn. The arena and the
/// friends are the slowest to enter, and come last.
inline constexpr std::array kRecordScreens{
    RecordScreen{"base_infor", {}},
    RecordScreen{"home", {}},
    RecordScreen{"active", ActiveType::LuckyCharm},
    RecordScreen{"active", ActiveType::DineTogether},
    RecordScreen{"active", ActiveType::Liseten},
    RecordScreen{"active", ActiveType::WormHole},
    RecordScreen{"active", ActiveType::Conquer},
    RecordScreen{"note", {}},
    RecordScreen{"weal", {}},
    RecordScreen{"shop_vip", {}},
    RecordScreen{"shop_hotel", {}},
    RecordScreen{"explore", {}},
    RecordScreen{"ach_title", {}},
    RecordScreen{"hero_list", {}},
    RecordScreen{"war_soul", {}},
    RecordScreen{"war_soul_info", {}},
    RecordScreen{"friends", {}},
    RecordScreen{"athletics", {}},
};

/// All but the two slowest.
inline constexpr std::span<const RecordScreen> kQuickRecordScreens{kRecordScreens.data(),
                                                                   kRecordScreens.size() - 2};

/// Enters the screen and draws it, with a frame of a whole second, so that the per-second steps of
/// the loaded screens run too.
inline void drawRecordScreen(driver::HeadlessClient& game, const RecordScreen& screen) {
    if (screen.page)
        openActivity(*screen.page);
    else
        layout_mgr::switchState(screen.state);
    game.step(1);
}

} // namespace qz::test
