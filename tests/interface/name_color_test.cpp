#include "interface/common_fun_display.h"

#include <gtest/gtest.h>

#include "engine/widgets/controls.h"
#include "support/widget_stage.h"

namespace qz {
namespace {

struct NameColor : testing::Test, test::WidgetStage {};

// Rows are reused, so a grey name must not keep the pale outline of a purple one drawn before it.
TEST_F(NameColor, AMissingNameIsGreyWithThePlainOutline) {
    engine::TextLabel name("龙吟符剑");
    common_fun::setNameColor(name, Quality::Purple);
    ASSERT_NE(name.style().outlineColor, engine::TextStyle{}.outlineColor);

    common_fun::setMissingNameColor(name);
    EXPECT_EQ(name.style().outlineColor, engine::TextStyle{}.outlineColor);
    EXPECT_EQ(name.style().color, common_fun::toColor(egame::Color::Gray));

    common_fun::setNameColor(name, Quality::Purple);
    EXPECT_NE(name.style().outlineColor, engine::TextStyle{}.outlineColor);
}

} // namespace
} // namespace qz
