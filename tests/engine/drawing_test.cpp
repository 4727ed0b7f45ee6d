/*
 * Draws small scenes into an offscreen window and compares single points of the screenshot with
 * the wanted colours, or checks the draw calls and texture bytes that the director reports. A test
 * writes the images it needs, adds nodes to scene(), mostly placed by their bottom left corner
 * with put, and then calls expectColors. That call renders the scene as it is at that moment, so a
 * test can change its nodes and compare again. Points count y upwards, while the rows of a bitmap
 * run from the top down.
 */
#include "engine/animation.h"
#include "engine/label.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "platform/window.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace qz::engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// A base of its own, so that the context outlives the director.
struct Offscreen {
    platform::Window window{{.offscreen = true}};
};

// Bases are built in this order and destroyed in reverse, so Offscreen has to stand before Stage.
struct Drawing : testing::Test, Offscreen, test::Stage {
    struct Probe {
        int x;
        int y;
        Color color;
    };

    /// Compares the colours at design points.
    void expectColors(std::initializer_list<Probe> probes) {
        const Bitmap shot = director.screenshot();
        for (const auto& [x, y, wanted] : probes) {
            // Row 0 of the shot is the top one, so y = 0 reads its last row.
            const Color seen = shot.at(x, shot.height - 1 - y);
            const int error = std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g),
                                        std::abs(seen.b - wanted.b)});
            // Leaves room for rounding when colours are blended.
            EXPECT_LE(error, 2) << "at " << x << ", " << y << ": " << testing::PrintToString(seen);
        }
    }

    /// Red and green over blue and transparent.
    void writeQuarters(const std::string& path, int side) {
        Bitmap bitmap(side, side);
        // The transparent quarter at the bottom right lets tests see whether alpha is respected:
        // what lies below shows through.
        const Color quarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite.withAlpha(0)}};
        for (int y = 0; y < side; ++y) {
            // With a side of 100, 2 * x / side is 0 up to x = 49 and 1 from x = 50.
            for (int x = 0; x < side; ++x)
                bitmap.at(x, y) = quarters[2 * y / side][2 * x / side];
        }
        writeImage(path, bitmap);
    }

    // With the anchor in the corner, a node of 50 by 50 put at (200, 0) covers x from 200 to 249,
    // so the points to compare can be read off directly. Returns the node's own type for further
    // setters.
    template <class T>
    static T& put(T& node, Vec2 corner) {
        node.setAnchor(kAnchorBottomLeft);
        node.setPosition(corner);
        return node;
    }

    static std::vector<Vec2> square(int from, int to) {
        return {{from, from}, {to, from}, {to, to}, {from, to}};
    }
};

TEST_F(Drawing, SpritesAreUprightAndCanBeCutFlippedAndShrunk) {
    writeQuarters("q.png", 100);
    put(scene().add<Sprite>("q.png"), {0, 0});
    put(scene().add<Sprite>("q.png", Rect(50, 0, 50, 50)), {200, 0});
    put(scene().add<Sprite>("q.png"), {300, 0}).setFlipY(true);
    put(scene().add<Sprite>("q.png"), {500, 0}).setScale(0.2);
    // The cut rectangle counts from the top left of the image, so it holds the green quarter. The
    // flipped copy has red at the bottom, and the shrunk one is 20 wide, with its colours changing
    // at x = 510.
    expectColors({{0, 99, kRed},
                  {99, 99, kGreen},
                  {0, 0, kBlue},
                  {99, 0, kBlack},
                  {200, 0, kGreen},
                  {300, 0, kRed},
                  {503, 17, kRed},
                  {517, 17, kGreen}});
}

TEST_F(Drawing, GreyAdditiveTintAndInheritedOpacity) {
    const auto swatch = [](Node& parent, Color color, int x) -> Node& {
        return put(parent.add<ColorLayer>(color, Size(50, 50)), {x, 0});
    };
    swatch(scene(), kRed, 0).setGrey(true);
    swatch(swatch(scene(), kRed, 100), kGreen, 0).setAdditive(true);
    swatch(scene(), kWhite, 200).setTint({64, 128, 255});
    Node& faded = scene().add<Node>();
    faded.setOpacity(128);
    swatch(faded, kBlue, 300);
    // A child with a negative z lies behind its parent. Red covers x from 400 to 449 and green
    // from 425 to 474, so 440 shows red and 460 green.
    swatch(swatch(scene(), kRed, 400), kGreen, 25).setZ(-1);
    // Grey weighs red by 0.299, and 0.299 * 255 is about 76. Red plus green light gives yellow,
    // and an opacity of 128 passed down to the blue child leaves 128 over black.
    expectColors({{9, 9, {76, 76, 76}},
                  {109, 9, {255, 255, 0}},
                  {209, 9, {64, 128, 255}},
                  {309, 9, {0, 0, 128}},
                  {440, 9, kRed},
                  {460, 9, kGreen}});
}

TEST_F(Drawing, ANineSliceKeepsItsBorders) {
    Bitmap frame(30, 30, kRed);
    // Leaves a red border of 10 on the left, right and bottom, but of 4 at the top, so mixed up
    // sides would show.
    for (int y = 4; y < 20; ++y)
        std::fill_n(&frame.at(10, y), 10, kBlue);
    writeImage("frame.png", frame);
    // Each inset is one wider than its red border, which keeps the change of colour inside the
    // part that is not stretched. It must then fall on an exact pixel: blue runs from 10 to 89
    // across and from 10 to 95 upwards.
    put(scene().add<NineSlice>("frame.png", Size(100, 100)), {0, 0}).setInsets({11, 5, 11, 11});
    expectColors({{9, 50, kRed},
                  {10, 50, kBlue},
                  {89, 50, kBlue},
                  {90, 50, kRed},
                  {50, 9, kRed},
                  {50, 10, kBlue},
                  {50, 95, kBlue},
                  {50, 96, kRed}});
}

TEST_F(Drawing, ClipsNestInvertAndLeaveNoTrace) {
    auto& outer = scene().add<ClipNode>();
    // A concave shape: the notch in its top edge reaches down to (150, 200), so (150, 250) lies
    // outside.
    outer.setPolygons({{{0, 300}, {150, 200}, {300, 300}, {300, 0}, {0, 0}}});
    auto& hole = outer.add<ClipNode>();
    hole.setPolygons({square(50, 100)});
    hole.setInverted(true);
    hole.add<ColorLayer>(kRed);
    // Drawn after the hole's content and clipped by the outer shape alone, so blue shows at (55,
    // 55) although the hole starts at 50.
    outer.add<ColorLayer>(kBlue, Size(60, 60));
    auto& later = scene().add<ClipNode>();
    later.setPolygons({square(280, 400)});
    later.add<ColorLayer>(kGreen);
    // At (75, 75) the hole keeps red away and blue has already ended. (290, 285) lies in both the
    // outer and the later shape, and green there shows that the earlier clips no longer matter.
    expectColors({{150, 150, kRed},
                  {150, 250, kBlack},
                  {75, 75, kBlack},
                  {55, 55, kBlue},
                  {350, 100, kBlack},
                  {290, 285, kGreen},
                  {390, 390, kGreen}});
}

TEST_F(Drawing, ClipsByImageAlphaAndByBounds) {
    writeQuarters("q.png", 100);
    auto& clip = put(scene().add<ClipNode>(), {100, 100});
    // The stencil is centred on the clip node and so covers 50 to 150 both ways. Its opaque blue
    // quarter lets white through, its transparent one does not.
    clip.setStencil(make<Sprite>("q.png"));
    // Moved back by the clip node's own position, so that white would cover 0 to 199 of the scene
    // if nothing were clipped.
    put(clip.add<ColorLayer>(kWhite, Size(200, 200)), {-100, -100});
    Node& box = put(scene().add<Node>(), {300, 300});
    box.setSize({20, 20});
    box.setClipsToBounds(true);
    box.add<ColorLayer>(kGreen);
    expectColors({{75, 75, kWhite},
                  {125, 75, kBlack},
                  {25, 75, kBlack},
                  {319, 319, kGreen},
                  {320, 319, kBlack}});
}

TEST_F(Drawing, ProgressSweepsAndFillsBothWays) {
    using Kind = ProgressSprite::Kind;
    writeQuarters("q.png", 100);
    const auto progress = [&](Kind kind, bool reversed, int x) {
        auto& sprite = put(scene().add<ProgressSprite>("q.png", kind), {x, 0});
        sprite.setReversed(reversed);
        sprite.setPercent(30);
    };
    progress(Kind::Radial, false, 0);
    progress(Kind::Radial, true, 100);
    progress(Kind::Horizontal, true, 200);
    progress(Kind::Vertical, false, 300);
    // A radial 30 percent is a sweep of 108 degrees from the top, clockwise unless reversed. In
    // the reversed one, (105, 45) lies at about 96 degrees and is drawn, while (125, 25) lies at
    // 135 and is not. The reversed horizontal bar keeps its right 30 columns, from 270 on, and the
    // vertical one its lowest 30 rows.
    expectColors({{97, 97, kGreen},
                  {25, 75, kBlack},
                  {102, 97, kRed},
                  {105, 45, kBlue},
                  {125, 25, kBlack},
                  {175, 75, kBlack},
                  {272, 75, kGreen},
                  {268, 75, kBlack},
                  {325, 28, kBlue},
                  {325, 32, kBlack}});
}

TEST_F(Drawing, AnAnimationMovesMirrorsAndTakesAnotherImage) {
    writeImage("fx/dot.png", Bitmap(20, 20, kRed));
    writeImage("card.png", Bitmap(50, 100, kGreen));
    writeAsset("fx/a.sam", R"({"size": [100, 100], "sections": {"effect": {"duration": 1,
        "layers": [{"image": "dot.png", "y": [[0, 0], [1, 200]]}]}}})");
    auto& animation = scene().add<Animation>("fx/a.sam");
    animation.setPosition(300, 300);
    animation.play("effect");
    advance(0.5);
    // Halfway through the second the layer has risen by 100 of its 200, so the dot's centre is at
    // (300, 400).
    expectColors({{308, 400, kRed}, {300, 300, kBlack}});
    animation.setFlipY(true);
    animation.replaceImage("fx/dot.png", "card.png");
    // Flipping turns the rise into a fall, to (300, 200). The card, twice as high as wide, is
    // fitted into the dot's 20 by 20 and so is only 10 wide: 308 misses it sideways, but 208 is
    // still inside upwards.
    expectColors({{300, 208, kGreen}, {308, 200, kBlack}, {300, 400, kBlack}});
}

TEST_F(Drawing, TextIsOutlinedAndSheetLabelsPickTheirCells) {
    writeQuarters("q.png", 20);
    scene().add<ColorLayer>(kBlue);
    const TextStyle style{.size = 100, .color = kGreen, .outline = 6, .outlineColor = kRed};
    scene().add<Label>("■", style).setPosition(300, 300);
    // Cells count from '0' along the sheet's rows, so '1' is the green cell and '0' the red one.
    // The 'x' lies past the four cells and leaves a gap of one cell, where the blue layer shows.
    scene().add<AtlasLabel>("1x0", "q.png", Size(10, 10), '0');
    expectColors({{300, 300, kGreen},
                  {343, 300, kRed},
                  {300, 257, kRed},
                  {352, 300, kBlue},
                  {5, 5, kGreen},
                  {15, 5, kBlue},
                  {25, 5, kRed}});
}

TEST_F(Drawing, AWideWindowGetsBlackBarsThatNothingSpillsInto) {
    put(scene().add<ColorLayer>(kRed, Size(5000, 5000)), {-1000, -1000});
    const Bitmap shot = director.screenshot(1920, 1080);
    // The design of 640 by 960 is scaled by 1080 / 960 = 1.125 to a width of 720, which leaves
    // (1920 - 720) / 2 = 600 for each bar.
    EXPECT_EQ(shot.at(599, 500), kBlack);
    EXPECT_EQ(shot.at(600, 0), kRed);
    EXPECT_EQ(shot.at(1320, 500), kBlack);
    EXPECT_EQ(Viewport(1920, 1080).toDesign({600, 0}), Vec2(0, 960));
}

TEST_F(Drawing, TextAndImagesShareBatchesWithoutChangingWhatCoversWhat) {
    writeImage("large.png", Bitmap(600, 600, kRed));
    writeImage("small.png", Bitmap(40, 40, kGreen));
    for (int row = 0; row < 9; ++row) {
        Node& line = put(scene().add<Node>(), {0, row * 100});
        put(line.add<Sprite>("large.png"), {}).setSize({600, 60});
        put(line.add<Sprite>("small.png"), {});
        put(line.add<Label>("星辰之翼 Lv 24", TextStyle{.outline = 2}), {100, 0});
    }
    // The rows do not overlap, so the large sprites can all be drawn first in one call, and the
    // small ones together with the texts in a second.
    EXPECT_EQ(director.batch(640, 960).drawCalls, 2);
    // Lies over the small sprite of the lowest row, up to y = 20, and must not be drawn along with
    // the earlier large ones below it.
    put(scene().add<Sprite>("large.png"), {}).setSize({600, 20});
    expectColors({{20, 10, kRed}, {20, 30, kGreen}, {20, 810, kGreen}});

    scene().setVisible(false);
    EXPECT_EQ(director.batch(640, 960).drawCalls, 0);
}

TEST_F(Drawing, LightsShareBatchesButStayOverWhatTheyShineOn) {
    writeImage("large.png", Bitmap(600, 600, Color(60, 0, 0)));
    writeImage("small.png", Bitmap(40, 40, Color(0, 60, 0)));
    for (int pair = 0; pair < 3; ++pair) {
        put(scene().add<Sprite>("large.png"), {}).setAdditive(true);
        put(scene().add<Sprite>("small.png"), {}).setAdditive(true);
    }
    // Adding light gives the same sum in any order, so the alternating sprites can be gathered by
    // texture: three times 60 is 180 in both channels.
    EXPECT_EQ(director.batch(640, 960).drawCalls, 2);
    expectColors({{20, 20, Color(180, 180, 0)}});

    // An ordinary sprite hides the sum so far, and the light after it adds to that sprite only.
    // Had it joined the earlier lights, its red would be missing.
    put(scene().add<Sprite>("small.png"), {});
    put(scene().add<Sprite>("large.png"), {}).setAdditive(true);
    expectColors({{20, 20, Color(60, 60, 0)}});
}

TEST_F(Drawing, TrimmingDropsOnlyTheTexturesThatNoNodeUses) {
    writeImage("a.png", Bitmap(600, 600, kRed));
    writeImage("b.png", Bitmap(600, 600, kGreen));
    auto& kept = scene().add<Sprite>("a.png");
    scene().add<Sprite>("b.png").setTag(1);
    // Draws once so that the textures are loaded before one of them falls out of use.
    expectColors({{9, 9, kGreen}});
    kept.setVisible(false);
    scene().removeChildByTag(1);
    advance(kFrame);
    director.draw(640, 960);
    director.trimCaches();
    // The hidden sprite still counts as a user, so its 600 by 600 pixels of four bytes stay.
    EXPECT_EQ(director.textureBytes(), 600u * 600 * 4);

    scene().add<Sprite>("b.png");
    expectColors({{9, 9, kGreen}});
}

TEST_F(Drawing, AFullAtlasStartsAfreshAndDrawsOn) {
    writeImage("first.png", Bitmap(20, 20, kGreen));
    scene().add<Sprite>("first.png");
    auto& passing = put(scene().add<Sprite>(), {100, 100});
    writeImage("0.png", Bitmap(500, 500, kRed));
    // At most 4 * 4 = 16 pictures of 500 by 500 fit into 2048 by 2048, so 36 of them overfill it
    // more than once, while first.png stays in use throughout.
    for (int i = 1; i <= 36; ++i) {
        const std::string path = std::to_string(i) + ".png";
        std::filesystem::copy_file(assets / "0.png", assets / path);
        passing.setImage(path);
        director.batch(640, 960);
    }
    expectColors({{5, 5, kGreen}, {200, 200, kRed}});
    EXPECT_EQ(director.textureBytes(), 2048u * 2048 * 4);
}

TEST_F(Drawing, APictureThatCannotBeDecodedIsReportedOnceAndTheRestDraws) {
    writeImage("good.png", Bitmap(600, 600, kGreen));
    writeImage("small.png", Bitmap(40, 40, kRed));
    writeImage("broken.png", Bitmap(300, 300, kBlue));
    // A PNG's signature and header chunk take 33 bytes, so 60 leave the size readable but not the
    // pixels.
    std::filesystem::resize_file(assets / "broken.png", 60);
    put(scene().add<Sprite>("good.png"), {0, 0});
    put(scene().add<Sprite>("broken.png"), {0, 0});
    put(scene().add<Sprite>("small.png"), {400, 400});
    expectColors({{350, 350, kGreen}, {100, 100, kGreen}, {420, 420, kRed}});
    // Draws another frame, in which the broken picture must not be reported again.
    expectColors({{100, 100, kGreen}});
    EXPECT_THAT(director.assetProblems(), testing::ElementsAre(testing::HasSubstr("broken.png")));
}

} // namespace
} // namespace qz::engine
