/*
 * Checks the asset builder from recipe text to finished files, and the expression evaluator on its
 * own. The fixture lays out a small source tree in a temporary folder, and each test adds
 * templates, tables, motions or scores, builds, and then looks at the report and the output.
 * Several tests build repeatedly into the same folder, because what a second run skips, repeats or
 * removes is the point. Others read the result back through the engine, so that writer and reader
 * are held to the same format. The last test needs the built assets under the working directory.
 */
#include "assets/builder.h"

#include "engine/animation.h"
#include "engine/bitmap.h"
#include "engine/director.h"
#include "engine/particles.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace qz::assets {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AssetBuilder : public testing::Test {
protected:
    // boxed draws through box while dot stands alone, so a change to box must reach two of the
    // three templates.
    AssetBuilder() {
        write("palette.txt", "red #ff8080 #ff0000 #800000 #ff4040");
        write("templates/images/box.svgt", "@param color=red\n@size 8x4\n"
                                           "<rect width='{w}' height='{h}' fill='{main(color)}'/>");
        write("templates/images/boxed.svgt", "@size 4x4\n@use box");
        write("templates/images/dot.svgt", "@size 4x4\n<circle r='2'/>");
    }

    void write(const std::string& name, const std::string& text) {
        writeFile(mFolder / ("source/" + name), text);
    }
    std::string output(const std::string& path) const { return mFolder / ("output/" + path); }

    // The plan is read anew on each call and no cache folder is given, so only the output folder
    // carries anything from one build to the next.
    BuildReport buildWith(const std::string& recipes) {
        write("recipes/test.recipes", recipes);
        const IconSet noIcons("");
        return build(Plan(mFolder / "source", noIcons), output(""), {});
    }

    test::TempDir mFolder;
};

TEST_F(AssetBuilder, MakesAgainOnlyWhatChangedAndRemovesWhatLostItsRecipe) {
    const std::string recipes = "a.png box\nb.png boxed\nc.png dot\n";
    EXPECT_EQ(buildWith(recipes).made, 3);
    // The place of a recipe is not part of its stamp, so shifting the lines makes nothing again.
    EXPECT_EQ(buildWith("# moved down a line\n" + recipes).made, 0);

    const std::string before = readFile(output("b.png"));
    write("templates/images/box.svgt", "@size 8x4\n<rect width='1' height='1'/>");
    // a.png uses box directly and b.png uses it through boxed; c.png does not, hence 2.
    EXPECT_EQ(buildWith(recipes).made, 2);
    EXPECT_NE(readFile(output("b.png")), before);

    // The stamp still matches here, so only the check that the file exists makes the job due.
    std::filesystem::remove(output("c.png"));
    EXPECT_EQ(buildWith(recipes).made, 1);

    // b.png and c.png have lost their recipes; a.png is unchanged and stays.
    EXPECT_EQ(buildWith("a.png box").removed, 2);
    EXPECT_THAT(listFiles(output("")), ElementsAre(".stamps", "a.png"));
}

TEST_F(AssetBuilder, AnOpaquePictureHasNoAlphaAndAClearOneKeepsItsColours) {
    write("templates/images/veil.svgt",
          "@size 4x4\n<rect width='4' height='4' fill='#ff2000' opacity='0.5'/>");
    buildWith("box.png box\nveil.png veil\n");
    // The colour type follows the size in the header: 2 is RGB, 6 RGBA.
    EXPECT_EQ(readFile(output("box.png")).at(25), 2);
    // Offset 25 comes after 8 bytes of signature, 8 of chunk length and type, 8 of width and
    // height and 1 of bit depth.
    EXPECT_EQ(readFile(output("veil.png")).at(25), 6);
    EXPECT_EQ(engine::Bitmap::load(output("box.png")).at(3, 2), engine::Color(255, 0, 0));
    // Half of 255 is 127.5, which rounds to 128. Red stays 255 and green 32 (hex 20), so the
    // colour is not multiplied by the alpha.
    const engine::Color veil = engine::Bitmap::load(output("veil.png")).at(1, 1);
    EXPECT_EQ(veil, engine::Color(255, 32, 0, 128))
        << int(veil.r) << " " << int(veil.g) << " " << int(veil.b) << " " << int(veil.a);
}

// The lists of one "each" advance together, giving a with 09 and b with 10, not four pairs. The
// nested "each" then doubles that with an empty ending and "_g". The leading zero of 09 survives,
// and "*" repeats the folder's name.
TEST_F(AssetBuilder, EachWalksListsSideBySideAndNests) {
    const BuildReport report = buildWith("each n=09..10 name=a,b\n"
                                         "    each end=,_g : {name}{n}/*{end}.png dot\n"
                                         "last.png dot");
    EXPECT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(listFiles(output("")), ElementsAre(".stamps", "a09/a09.png", "a09/a09_g.png",
                                                   "b10/b10.png", "b10/b10_g.png", "last.png"));
}

TEST_F(AssetBuilder, AFaultNamesItsLineAndFailsEveryRun) {
    write("templates/images/endless.svgt", "@size 4x4\n@use endless");
    write("templates/images/broken.svgt", "@size 4x4\n<g>");
    write("templates/motions/show.motion", "length 1\nlayer ui/none.png");
    const std::pair<std::string, std::string> cases[] = {
        {"a.png dot", "already made at"},
        {"b.png nothing", "no template 'nothing'"},
        {"b.png box colour=red", "no parameter 'colour'"},
        {"b.png box color=mauve", "box.svgt:3: 'mauve' is not a colour"},
        {"b.png 9000x1 box", "out of range"},
        {"b.png endless", "uses itself"},
        {"b.png broken", "bad SVG"},
        {"../b.png box", "not a plain relative path"},
        {"each a=1,2 b=1 : {a}.png dot", "differ in length"},
        {"b.sam show", "ui/none.png has no recipe"},
    };
    for (const auto& [recipe, message] : cases)
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(buildWith("a.png box\n" + recipe).errors,
                        ElementsAre(AllOf(HasSubstr("test.recipes:2"), HasSubstr(message))))
                << recipe;
}

TEST_F(AssetBuilder, WritesTablesInGbkAndNamesALineThatCannotBe) {
    write("tables/ui/names.csv", "Name\n星元\n");
    EXPECT_THAT(buildWith("").errors, IsEmpty());
    // Two bytes for each of the two characters. The table is built although there are no recipes.
    EXPECT_EQ(readFile(output("settings/ui/names.csv")), "Name\n\xd0\xc7\xd4\xaa\n");

    write("tables/ui/names.csv", "Name\n星元\n🌙\n");
    EXPECT_THAT(buildWith("").errors, ElementsAre(HasSubstr("line 3")));
}

TEST_F(AssetBuilder, TheEnginePlaysItsSectionsAndEvents) {
    write("templates/motions/slide.motion", "@param time=1\nimage it box\nlayer it\n"
                                            "key 0 x=0\nkey {time} x=10 ease=back");
    const BuildReport report =
        buildWith("a.sam slide + slide delay=0.5 at=5,0 event=7@0.25 + slide section=idle time=3");
    ASSERT_THAT(report.errors, IsEmpty());
    EXPECT_THAT(readFile(output("a.sam")), HasSubstr(R"("x":[[0.5,5,"backOut"],[1.5,15]])"));

    engine::Director director([this](const std::string& path) { return output(path); });
    auto& animation = director.scene().add<engine::Animation>("a.sam");
    EXPECT_DOUBLE_EQ(animation.duration("effect"), 1.5);
    EXPECT_DOUBLE_EQ(animation.duration("idle"), 3);
    std::vector<int> events;
    animation.onTimeEvent([&](const std::string&, int id) { events.push_back(id); });
    animation.play("effect");
    // The event is due at 0.5 + 0.25 = 0.75 s: not yet reached at 0.7, passed at 0.8.
    director.step(0.7);
    EXPECT_THAT(events, IsEmpty());
    director.step(0.1);
    EXPECT_THAT(events, ElementsAre(7));
    EXPECT_THAT(director.assetProblems(), IsEmpty());
}

TEST_F(AssetBuilder, ANoteHasItsPitchAndALoopItsLength) {
    write("templates/sounds/note.score",
          "voice sine partials=1:1 release=0\ntempo 120\nplay sine 0 A4:2\nloop 2");
    ASSERT_THAT(buildWith("a.wav note pitch=12").errors, IsEmpty());

    constexpr std::size_t kHeader = 44;
    constexpr std::size_t kFrame = 4;
    const std::string wav = readFile(output("a.wav"));
    // Two beats at tempo 120 last 1 second, which is 32000 frames of 4 bytes.
    ASSERT_EQ(wav.size(), kHeader + 32000 * kFrame);
    int cycles = 0;
    // Looks at the high byte of the first sample in each frame, which holds the sign, and counts
    // the steps from positive to negative, one for each cycle. A4 is 440 Hz and 12 semitones up
    // double it to 880; the count may be off by one at the ends.
    for (std::size_t high = kHeader + 1; high + kFrame < wav.size(); high += kFrame)
        cycles += !(wav[high] & 0x80) && (wav[high + kFrame] & 0x80);
    EXPECT_NEAR(cycles, 880, 1);
}

TEST(AssetExpression, Evaluates) {
    const Palette palette("", "");
    const IconSet noIcons("");
    Scope scope{palette, noIcons, {{"n", "03"}, {"none", ""}}};
    // Variables keep their text, so {n} gives 03, yet they count as numbers in sums: 1 + 3*2 + 1
    // is 8. Text functions count characters, not bytes: the third length is 3.
    const std::pair<const char*, const char*> cases[] = {
        {"{n}", "03"},
        {"{1 + n*2 - -1}", "8"},
        {"{8 / 4 / 2}{-1 % 3}", "12"},
        {"{n == 3 && !none ? 'a' + n : 'b'}", "a03"},
        {"{none != '' ? none/2 : n <= 3}", "1"},
        {"{char('星元', 1)}{len('星元a')}{pick('a,b', n)}", "元3b"},
        {"{mix('#000000', '#ff0000', 0.5)}", "#800000"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(substitute(text, scope), result) << text;
    // In order: division by zero, an unknown variable, an open parenthesis, leftover text, too few
    // arguments and an open brace.
    for (const char* bad : {"{1/0}", "{m}", "{(1}", "{1 2}", "{min(1)}", "{n"})
        EXPECT_THROW(substitute(bad, scope), Error) << bad;
}

TEST(BuiltAssets, TheEngineLoadsEveryEffect) {
    engine::Director director([](const std::string& path) { return "assets/" + path; });
    int count = 0;
    for (const std::string& path : listFiles("assets")) {
        if (path.ends_with(".sam"))
            director.scene().add<engine::Animation>(path);
        if (path.ends_with(".plist"))
            director.scene().add<engine::ParticleSystem>(path);
        count += path.ends_with(".sam");
    }
    // Without this, an empty folder would pass with nothing loaded.
    EXPECT_GT(count, 0);
    EXPECT_THAT(director.assetProblems(), IsEmpty());
}

} // namespace
} // namespace qz::assets
