/*
 * Lists the cases for the launcher and opens the game states that some of them show. Cases with a
 * scene of their own are listed by their test functions, while those for game screens go through
 * showState() or showFormation(). The launcher turns the list's order into rows and tags.
 */
#include "showcase/testcases/cases.h"

#include "engine/shapes.h"
#include "interface/layout_mgr.h"
#include "showcase/offline_link.h"

namespace qz::showcase {
namespace {

// The lambda keeps the bare pointer, so the state must be a string literal or live as long as the
// case.
Case stateCase(std::string name, const char* state) {
    return {std::move(name), [state] { return showState(state); }};
}

} // namespace

std::vector<Case> listCases(const Settings& settings) {
    return {
        {"test_table_view", test_table_view::test},
        {"test_swf_converter", test_swf_converter::test},
        {"test_ribbon_streak", test_ribbon_streak::test},
        {"test_builder_uiloader", [settings] { return test_builder_uiloader::test(settings); }},
        {"test_battle_ation", test_battle_ation::test},
        {"test_anim_button", test_anim_button::test},
        stateCase("test_editor_layout", "home"),
        {"test_particles", test_particles::test},
        {"test_ui_combatready", [] { return showFormation("combatready"); }},
        {"test_ui_combat", test_ui_combat::test},
        {"test_ui_reinforcements_list", [] { return showFormation("reinforcements_list"); }},
        stateCase("test_ui_select_skills_list", "select_skills_list"),
        stateCase("test_ui_upgrade_skills_list", "upgrade_skills_list"),
        {"test_ui_result", test_ui_result::test},
        stateCase("test_ui_logins", "logins"),
    };
}

GreyScene::GreyScene() {
    // A z of -1 puts the grey behind children added later at the usual z.
    adopt(engine::make<engine::ColorLayer>(engine::Color{128, 128, 128, 255}), -1);
}

CaseScene showState(std::string_view state) {
    // The link comes before the switch, since opening it may return the game to the login.
    openOfflineLink();
    layout_mgr::switchState(state);
    return {.isRootScene = true};
}

} // namespace qz::showcase
