#pragma once

#include "consts/egame.h"
#include "core/trap.h"
#include "driver/headless_client.h"
#include "driver/journey.h"
#include "interface/layout_mgr.h"
#include "rules/records/item.h"
#include "screens/activities/ui_active.h"
#include "screens/heroes/ui_spirit_all_powerful.h"
#include "screens/heroes/ui_spirit_break.h"
#include "screens/items/ui_equip_make.h"
#include "screens/items/ui_tools_list.h"
#include "settings/growth_tables.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace qz::test {

/// A screen that draws numbers of a record: a state, or a page of the activities hub, and what
/// the player does there to reach more of them.
struct RecordScreen {
    /// Empty for the state that the record's message led to.
    const char* state;
    std::optional<ActiveType> page;
    /// Runs once the screen is entered and drawn.
    void (*act)(driver::HeadlessClient& game) = nullptr;
};

/// Plays the steps of a journey, which must not fail whatever the figures are: each tap stands in
/// an `if reachable` of its target.
inline void playSteps(driver::HeadlessClient& game, std::string_view steps) {
    driver::Journey journey(game);
    journey.allowError("");
    journey.play(steps);
}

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

// The screens of the other records. Each list starts with the screen where its record arrives.

/// The first blueprint of the tools list on the make screen.
inline void makeFirstBlueprint(driver::HeadlessClient& game) {
    constexpr int kLongestList = 1000;
    const CUiToolsList& tools = layout_mgr::get<CUiToolsList>();
    for (int row = 0; row < kLongestList; ++row) {
        const ItemView prop = tools.itemAt(row);
        if (!prop)
            return;
        if (settings::MakeEquip.contains(prop.typeId())) {
            layout_mgr::switchState("equip_make");
            layout_mgr::get<CUiEquipMake>().onUpdataEuqipUpGradeInfo(row);
            game.step(1);
            return;
        }
    }
}

/// The universal chips of every quality, and the break-through of the first stack of souls.
inline void openUniversalChipsAndABreakThrough(driver::HeadlessClient& game) {
    for (const Quality quality : {Quality::Blue, Quality::Purple, Quality::Gold}) {
        openUniversalChips(quality);
        game.step(1);
    }
    if (const std::vector<int> stacks = bag(ItemType::Chip).keys(); !stacks.empty()) {
        openBreakThrough(stacks.front(), CUiSpiritBreak::kFromSpiritList);
        game.step(1);
    }
}

inline constexpr std::array kItemScreens{
    RecordScreen{"home", {}},
    RecordScreen{"hero_list",
                 {},
                 [](driver::HeadlessClient& game) {
                     // The training of the first hero, and its reset question.
                     playSteps(game, R"(if reachable hero_list/list_view[0]/develop
                                          tap hero_list/list_view[0]/develop
                                          tap develop/wash
                                        end
                                        if reachable btn3
                                          tap btn3
                                        end)");
                 }},
    RecordScreen{"spirit_list", {}, openUniversalChipsAndABreakThrough},
    RecordScreen{"tools_list", {}, makeFirstBlueprint},
    RecordScreen{"equip_list", {}},
    RecordScreen{"skill_list", {}},
    RecordScreen{"war_soul", {}},
    RecordScreen{"lineup", {}},
    RecordScreen{"ach_hero_icon", {}},
};

inline constexpr std::array kMailScreens{
    RecordScreen{"msg_mail",
                 {},
                 [](driver::HeadlessClient& game) {
                     playSteps(game, R"(if reachable list_view[0]/check_infor
                                          tap list_view[0]/check_infor
                                        end)");
                 }},
    RecordScreen{"home", {}},
};

inline constexpr std::array kFriendScreens{
    RecordScreen{"friends", {}},
    RecordScreen{"friend_msg", {}},
    RecordScreen{"friend_add", {}},
};

inline constexpr std::array kChatScreens{
    RecordScreen{"chat", {}},
    RecordScreen{"home", {}},
};

inline constexpr std::array kArenaScreens{
    RecordScreen{"athletics", {}},
    RecordScreen{"athletics_nowaday", {}},
    RecordScreen{"athletics_rank", {}},
};

inline constexpr std::array kConquestScreens{
    RecordScreen{"active", ActiveType::Conquer},
    RecordScreen{"conquer_rescue", {}},
    RecordScreen{"conquer_slave", {}},
};

inline constexpr std::array kActivityScreens{
    RecordScreen{"active", ActiveType::LuckyCharm},
    RecordScreen{"active", ActiveType::DineTogether},
    RecordScreen{"active", ActiveType::Liseten},
    RecordScreen{"active", ActiveType::WormHole},
    RecordScreen{"note", {}},
    RecordScreen{"weal", {}},
    RecordScreen{"home", {}},
};

inline constexpr std::array kCampaignScreens{
    RecordScreen{"explore", {}},
    RecordScreen{"challenge", {}},
};

/// The battle of a report that has come is played to its result.
inline constexpr std::array kBattleScreens{
    RecordScreen{"",
                 {},
                 [](driver::HeadlessClient& game) {
                     playSteps(game, R"(if state entrybattle
                                          include finish_battle
                                        end
                                        if state combat
                                          include finish_battle
                                        end)");
                 }},
};

inline constexpr std::array kStoreScreens{
    RecordScreen{"shop_hotel", {}},    RecordScreen{"shop_vip", {}},
    RecordScreen{"shop_gift", {}},     RecordScreen{"shop_goods", {}},
    RecordScreen{"shop_purchase", {}},
};

inline constexpr std::array kTitleScreens{
    RecordScreen{"ach_title", {}},
    RecordScreen{"base_infor", {}},
    RecordScreen{"home", {}},
};

/// Enters the screen and draws it, with a frame of a whole second, so that the per-second steps of
/// the loaded screens run too; then does what the player does there.
inline void drawRecordScreen(driver::HeadlessClient& game, const RecordScreen& screen) {
    if (screen.page)
        openActivity(*screen.page);
    else if (*screen.state)
        layout_mgr::switchState(screen.state);
    game.step(1);
    // As a touch runs it: an error that it throws is logged, and the game goes on.
    if (screen.act)
        trap([&] { screen.act(game); });
}

} // namespace qz::test
