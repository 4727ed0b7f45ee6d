#pragma once

#include "core/value.h"
#include "showcase/test.h"

/// Each case's test() builds its scene anew.
namespace qz::showcase {

namespace test_table_view {
CaseScene test();
}
namespace test_swf_converter {
CaseScene test();
}
namespace test_ribbon_streak {
CaseScene test();
}
namespace test_builder_uiloader {
CaseScene test(const Settings& settings);
/// The description that the case builds.
Value example();
} // namespace test_builder_uiloader
namespace test_battle_ation {
CaseScene test();
}
namespace test_anim_button {
CaseScene test();
}
namespace test_particles {
CaseScene test();
}
/// The template of a new case, which the menu does not list.
namespace test_xxxx {
CaseScene test();
}
namespace test_ui_combat {
CaseScene test();
}
namespace test_ui_result {
CaseScene test();
}

/// A scene that holds only a grey background, for a new case to start from (see test_xxxx).
class GreyScene : public engine::Node {
public:
    GreyScene();
};

/// Switches the game to the state, and shows its root scene.
CaseScene showState(std::string_view state);
/// The same, after supplying what nothing in the game does: the first stage as the current battle,
/// cards to borrow, and a lineup if nobody is signed in.
CaseScene showFormation(std::string_view state);

} // namespace qz::showcase
