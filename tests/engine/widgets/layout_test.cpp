/*
 * Builds controls from JSON layouts and checks their places, names, styles and error messages. The
 * fixture first writes a style sheet, a component and a part to include, which the layouts then
 * refer to by name. Most cases pass JSON straight to show and look controls up by path; the last
 * one loads files.
 */
#include <gmock/gmock.h>

#include "core/trap.h"
#include "engine/widgets/controls.h"
#include "support/widget_stage.h"

namespace qz::engine {
namespace {

struct LayoutTest : testing::Test, test::WidgetStage {
    LayoutTest() {
        // These files must exist before a layout names them. The style loop refers to itself on
        // purpose, to reach the nesting limit.
        writeAsset("layouts/styles.json", R"({"colors": {"gold": "#ffd166"}, "styles": {
            "Label": {"fontSize": 20}, "big": {"fontSize": 30, "color": "gold"},
            "low": {"rect": [0, 0, 640, 100]}, "loop": {"style": "loop"}}})");
        // Both parameters default to empty text, and an empty close makes the condition drop the
        // button.
        writeAsset("layouts/components/name_tag.json", R"({"params": {"word": "", "close": ""},
            "Panel": "", "style": "low", "children": [
                {"Label": "${name}_word", "text": "$word"}, {"Button": "$close", "if": "$close"}]})");
        writeAsset("layouts/part.json", R"({"Panel": "part", "size": [50, 60]})");
    }
};

TEST_F(LayoutTest, PlacesControls) {
    const Layer& layer = show(R"({"Panel": "", "children": [
        {"Panel": "box", "rect": [20, 30, "50%", "100%-760"], "children": [
            {"Image": "centred", "size": [40, 20]},
            {"Image": "at", "size": [40, 20], "at": ["100%-20", "50%+5"]},
            {"Button": "cell${i}", "rect": [0, 100, 10, 10], "repeat": 5, "columns": 3,
             "step": [20, -30]}]},
        {"Panel": "", "style": "low", "flow": "row", "gap": 10, "children": [
            {"Button": "$id", "size": ["$w", 20], "each": [{"id": "a", "w": 100}, {"id": "b", "w": 50}]}]},
        {"Include": "", "file": "layouts/part.json", "at": [1, 2]}]})");
    // Bounds are relative to the parent, and the stage is 640 by 960. A control with only a size
    // is centred: (320 - 40) / 2 = 140. For an image, at gives the centre, so (300, 105) starts at
    // (280, 95), while the panel part takes it as its corner. The fifth cell is in column 1 of row
    // 1, at 0 + 20 and 100 - 30. The row is 100 + 10 + 50 wide and starts at (640 - 160) / 2 =
    // 240.
    const std::pair<const char*, Rect> cases[] = {
        {"box", {20, 30, 320, 200}},     {"centred", {140, 90, 40, 20}}, {"at", {280, 95, 40, 20}},
        {"box.cell5", {20, 70, 10, 10}}, {"a", {240, 40, 100, 20}},      {"b", {350, 40, 50, 20}},
        {"part", {1, 2, 50, 60}}};
    for (const auto& [name, bounds] : cases)
        EXPECT_EQ(layer.at(name).bounds(), bounds) << name;
}

TEST_F(LayoutTest, AComponentTakesParametersOverridesAndChildren) {
    const Layer& layer = show(R"({"Panel": "", "children": [
        {"NameTag": "one", "word": "甲", "at": [5, 500], "children": [
            {"Label": "extra", "style": "big", "fontSize": 31}]},
        {"NameTag": "two", "close": "exit"}]})");
    // The position given at the use replaces the one in the component's style, and the size of 640
    // by 100 remains.
    EXPECT_EQ(layer.at("one").bounds(), Rect(5, 500, 640, 100));
    EXPECT_EQ(layer.at("one.one_word").text(), "甲");
    // The component's label and the added child; the button was dropped for want of a close text.
    EXPECT_EQ(layer.at("one").childCount(), 2u);
    EXPECT_NE(layer.find("two.exit"), nullptr);
    EXPECT_EQ(layer.at<TextLabel>("one_word").style().size, 20);
    // A key on the control itself beats the 30 of its style, while the colour still comes from
    // there.
    EXPECT_EQ(layer.at<TextLabel>("extra").style().size, 31);
    EXPECT_EQ(layer.at<TextLabel>("extra").style().color, Color(255, 209, 102));
}

TEST_F(LayoutTest, OnlyTheFirstNameOfAPathIsSearchedInDepth) {
    const Layer& layer = show(R"({"Panel": "", "children": [{"Panel": "a", "children": [
        {"Panel": "b", "children": [{"Panel": "c"}]}]}]})");
    // The name c exists deeper down, but after the first name each step looks at direct children
    // only.
    EXPECT_EQ(layer.find("a.c"), nullptr);
    EXPECT_EQ(layer.at("b.c").path(), "a.b.c");
    EXPECT_THROW(layer.at<Button>("c"), Error);
    EXPECT_THROW(layer.at("c").setText("no label"), Error);
}

TEST_F(LayoutTest, AMistakeNamesItsFileAndPlace) {
    // A problem is reported after the names leading to it. When the control's own name or kind
    // cannot be worked out, the path stops at its parent. The last entry is not valid JSON, so
    // only the file name is expected.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Label": "x", "colour": "gold"})", " > root > x: unknown key 'colour'"},
        {R"({"Label": "x", "color": "mauve"})", " > root > x: unknown colour 'mauve'"},
        {R"({"Label": "x", "style": "huge"})", " > root > x: unknown style 'huge'"},
        {R"({"Label": "x", "style": "loop"})", " > root > x: nested too deeply"},
        {R"({"Label": "x", "at": [1]})", " > root > x: 'at' must be two numbers"},
        {R"({"Label": "x", "visible": 1})", " > root > x: 'visible' must be a boolean"},
        {R"({"Label": "x${j}"})", " > root: unknown variable 'j'"},
        {R"({"Lable": "x"})", " > root > x: unknown kind 'Lable'"},
        {R"({"text": "x"})", " > root: a control needs exactly one capitalised key"},
        {R"({"Label": })", ""}};
    for (const auto& [child, problem] : cases) {
        const std::string json = R"({"Panel": "root", "children": [)" + child + "]}";
        EXPECT_THAT([&] { show(json); }, testing::ThrowsMessage<std::runtime_error>(
                                             testing::HasSubstr("test.json" + problem)));
    }
}

TEST_F(LayoutTest, AFileBuildsAlikeEachTimeAndAMistakeInOneFailsEachTime) {
    writeAsset("layouts/tags.json", R"({"Panel": "", "children": [
        {"NameTag": "one", "word": "甲", "close": "exit", "at": [5, 500]},
        {"Label": "big", "style": "big", "text": "乙"}]})");
    writeAsset("layouts/wrong.json", R"({"Panel": "", "children": [{"Label": "x", "colour": 1}]})");
    // The second round must not be affected by what the first left behind, neither the built tree
    // nor the failure.
    for (int time = 1; time <= 2; ++time) {
        const Owned<Widget> root = loadLayout("layouts/tags.json");
        EXPECT_EQ(root->at("one").bounds(), Rect(5, 500, 640, 100)) << time;
        EXPECT_EQ(root->at("one_word").text(), "甲") << time;
        EXPECT_NE(root->find("one.exit"), nullptr) << time;
        EXPECT_EQ(root->at<TextLabel>("big").style().size, 30) << time;
        EXPECT_EQ(root->at<TextLabel>("big").style().color, Color(255, 209, 102)) << time;
        // The root has no name, so its kind stands in the path.
        EXPECT_THAT([] { loadLayout("layouts/wrong.json"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                        "layouts/wrong.json > Panel > x: unknown key 'colour'")));
    }
}

} // namespace
} // namespace qz::engine
