/*
 * Checks line breaking, measuring, markup parsing and the label built on them. The expectations
 * rest on a Chinese character being as wide as its font size, 20 here, and on a line being 1.25
 * times that size high. Most cases need no scene; the label case builds a stage.
 */
#include "engine/label.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace qz::engine {
namespace {

using testing::ElementsAre;

constexpr TextStyle kStyle{.size = 20};

// Rebuilds the lines from the glyph positions. Lines run downwards from zero, so y is negated and
// divided by the line height to give an index; a line without glyphs stays as an empty string.
std::vector<std::u32string> linesOf(const std::string& text, float width) {
    const TextLayout layout({{text, kStyle}}, {width});
    std::vector<std::u32string> lines(static_cast<std::size_t>(layout.lineCount()));
    for (const TextLayout::Glyph& glyph : layout.glyphs())
        lines.at(static_cast<std::size_t>(-glyph.position.y / lineHeight(kStyle))) +=
            glyph.character;
    return lines;
}

TEST(Text, BreaksChineseAnywhereButKeepsWordsAndPunctuationTogether) {
    EXPECT_THAT(linesOf("一二三四五", 60), ElementsAre(U"一二三", U"四五"));
    // Three characters would fit, but a comma may not begin a line, so the character before it
    // moves down too.
    EXPECT_THAT(linesOf("一二三，四", 60), ElementsAre(U"一二", U"三，四"));
    EXPECT_THAT(linesOf("获得12800 gold", 70), ElementsAre(U"获得", U"12800", U"gold"));
    // A line takes at least one character even when the box is narrower than that.
    EXPECT_THAT(linesOf("一二", 5), ElementsAre(U"一", U"二"));
    // Width 0 turns wrapping off, and a carriage return with its line feed is one break.
    EXPECT_THAT(linesOf("一\r\n\n二\n", 0), ElementsAre(U"一", U"", U"二", U""));
    EXPECT_THAT(linesOf("a\xE4\xB8z\xFF", 0), ElementsAre(U"a\uFFFDz\uFFFD"));
}

TEST(Text, RunsOfBlanksKeepTheirWidth) {
    const float blank = measureText(" ", kStyle).width;
    EXPECT_GT(blank, 0);
    // Two, three and one blanks make six.
    EXPECT_NEAR(measureText("  一   二 ", kStyle).width, 40 + 6 * blank, 0.01);
}

TEST(Text, MarkupSegmentsOverrideTheDefaults) {
    const auto runs =
        parseMarkup("</{color:255,212,0,255}金/> + </{type:text;size:30;font:x;}大\n字/>", kStyle);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style, (TextStyle{.size = 20, .color = {255, 212, 0}}));
    EXPECT_EQ(runs[1].text, " + ");
    EXPECT_EQ(runs[2].text, "大\n字");
    EXPECT_EQ(runs[2].style, TextStyle{.size = 30});
}

TEST(Text, MalformedMarkupStaysPlain) {
    // One bad part makes the whole string plain, markers included.
    for (const char* markup : {"</{", "</{size:20}open", "</{color:1,2}x/>", "</{size:1e9}x/>",
                               "</{color:300,0,0,0}x/>", "</{bold}x/>", "a/> </b"}) {
        const auto runs = parseMarkup(markup, kStyle);
        ASSERT_EQ(runs.size(), 1u) << markup;
        EXPECT_EQ(runs[0].text, markup);
    }
}

TEST(Text, ALabelIsMeasuredAtOnceAndNeverReadsPlainTextAsMarkup) {
    const test::Stage stage;
    auto& label = stage.scene().add<Label>("", kStyle);
    label.setMarkup("一</{size:40}二/>");
    EXPECT_EQ(label.size(), Size(60, 50));
    label.setBox({45, 0});
    // 20 and 40 no longer fit side by side in 45, so the lines stack to 25 + 50.
    EXPECT_EQ(label.size(), Size(45, 75));
    label.setText("一二");
    EXPECT_EQ(label.size(), Size(45, 25));
    label.setText("</{size:40}二/>");
    EXPECT_EQ(label.shownText(), "</{size:40}二/>");
}

} // namespace
} // namespace qz::engine
