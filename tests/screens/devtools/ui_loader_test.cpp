/*
 * Loads small UI descriptions written as JSON and checks the nodes that come out of them by their
 * position, size, text, pixels and reaction to input. Most tests go through one path: a helper
 * wraps a class name and its options into a full description, the loader turns that into a layout,
 * and the layout is attached to the scene of a running client, where time, touches and screenshots
 * work on it. Descriptions that the loader must refuse take the same path but stop at the error,
 * whose text is compared. The tests of a fixture share the client's one scene, so each newly built
 * node replaces the one before it.
 */
#include "base/import.h"
#include "core/format.h"
#include "core/json.h"
#include "core/trap.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/tile_sheet.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_layers.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/value_controls.h"
#include "interface/builder/ui_loader.h"
#include "platform/files.h"
#include "showcase/testcases/cases.h"
#include "support/client_test.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace qz::ui_loader {
namespace {

using namespace engine;
using namespace std::string_literals;

/// `children` is the inside of a JSON list.
Value rootWith(const std::string& children,
               const char* designSize = R"("width":640,"height":960)") {
    // The root is named `main`, so the full name of each child starts with `main.`. The list may
    // be empty or hold several children joined by commas.
    return parseJson(format(R"({"classname":"plainNode", "name":"main", "options":{},
                                "designSize":{%s}, "children":[%s]})",
                            designSize, children),
                     "test");
}

/// `options` is the inside of a JSON object.
std::string child(const std::string& classname, const std::string& options = {}) {
    // The name is fixed, which is why the tests find their node as `main.it`, and why two such
    // children side by side clash.
    return format(R"({"classname":"%s", "name":"it", "options":{%s}})", classname, options);
}

// Starts the client without its game, so that the scene holds what a test puts there.
class Builder : public test::ClientTest {
protected:
    void SetUp() override {
        // Set ahead of the base class's SetUp, so that the option already holds while that runs.
        mGame.options().startsGame = false;
        ClientTest::SetUp();
    }

    /// Shows one node, alone on the screen.
    template <class T = Node>
    T& build(const std::string& classname, const std::string& options = {}) {
        // The node of the previous call leaves the scene here, so a reference to it should not be
        // used after another build.
        mGame.scene().removeChildren();
        CUiLayout layout = load(rootWith(child(classname, options)));
        // The layout is a local that ends with this function, while the returned reference goes on
        // being used: the scene has to hold the nodes by then.
        layout.attachTo(mGame.scene());
        // A cast to a reference throws std::bad_cast if the node is of another type, so naming T
        // also checks what the loader made.
        return dynamic_cast<T&>(*layout.find("main.it"));
    }

    // Gives the text of the loader's error. Only Error is caught; an exception of another kind
    // goes on to the test and fails it there.
    static std::string refusalOf(const std::string& children) {
        try {
            load(rootWith(children));
        } catch (const Error& error) {
            return error.what();
        }
        // Reached when the load succeeds. The text matches none of the expected refusals, so the
        // comparison fails and says why.
        return "no refusal";
    }
};

TEST_F(Builder, TheExampleHasItsEntryInTheMiddleOfTheScreen) {
    CUiLayout layout = load(showcase::test_builder_uiloader::example());
    const Node* entry = layout.find("main.menuNode.imageEntry");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->position(), Vec2(320, 480));
    EXPECT_EQ(entry->worldPosition(), Vec2(320, 480));
    // The same entry is reached by tags, 999 for the menu and 998 within it, as by its full name.
    EXPECT_EQ(layout->childByTag(999)->childByTag(998), entry);
    EXPECT_EQ(layout.fullNameOf(*entry), "main.menuNode.imageEntry");
    EXPECT_TRUE(mGame.log().count(core::LogLevel::Must, "control 'main' add 'main.menuNode'"));
}

TEST_F(Builder, AnotherDesignSizeIsConverted) {
    const CUiLayout layout = load(rootWith(
        child("plainNode", R"("position":{"x":320,"y":480}, "size":{"width":640,"height":960})"),
        R"("width":1280,"height":3840)"));
    // Each axis has its own factor. With a screen of 640 by 960, x is scaled by 640/1280, so 320
    // becomes 160, and y by 960/3840, so 480 becomes 120. Sizes follow the same factors: 640 by
    // 960 becomes 320 by 240.
    EXPECT_EQ(layout.find("main.it")->position(), Vec2(160, 120));
    EXPECT_EQ(layout.find("main.it")->size(), Size(320, 240));
}

TEST_F(Builder, WrongDescriptionsAreRefusedAndLeaveNoNodes) {
    // Two of the cases name files called `nowhere` that do not exist, and the errors about them
    // are expected here.
    mJourney.allowError("nowhere");
    // Taken before the first load, so that a node left behind by any of the refused descriptions
    // would show in the count at the end.
    const std::size_t before = Node::liveCount();
    const std::pair<std::string, const char*> cases[] = {
        {child("unheardOf"), "no such loader for class: unheardOf"},
        {child("frameAnimation"), "no such loader for class: frameAnimation"},
        {child("motionClipNode"), "no such loader for class: motionClipNode"},
        {child("pictureNode", R"("fileName":"nowhere.png")"), "loader failed: pictureNode"},
        {child("particleFile", R"("filePlist":"nowhere.plist")"), "loader failed: particleFile"},
        {child("plainNode") + "," + child("sceneNode"), "widget name duplicated: main.it"},
        {child("tintNode"), "abstract class: tintNode"},
        {child("pictureFrame", R"("fileName":"ui/star.png", "rectMake":{"width":8,"height":8})"),
         "not a node: pictureFrame"},
        {child("tileAtlasNode", R"("tile":"ui/star.png")"),
         "tileAtlasNode must have feild - tileWidth"},
        {child("fillLayer"), "fillLayer must have filed: color"},
        {child("gradientLayer", R"("color":{})"), "gradientLayer must have field - end_color"},
        {child("progressNode"), "options.sprite is a nil"},
        {child("progressNode", R"("sprite":"ui/star.png", "progressTimerType":7)"),
         "options.progressTimerType is out of range"},
        {child("fontEntry", R"("str":7)"), "options.str is nil or not string"},
        {child("toggleEntry", R"("menuItem":[)" + child("plainNode") + "]"),
         "not a menu item: plainNode"},
        {child("pictureNode"), "options.fileName is required"},
        {child("atlasLabel"), "Not implemented"},
    };
    // The whole text is compared, spelling included, so a change to a loader's message has to be
    // made here as well.
    for (const auto& [children, refusal] : cases)
        EXPECT_EQ(refusalOf(children), refusal);
    mGame.step();
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Builder, AFileThatIsNoDescriptionIsLoggedAndGivesNothing) {
    const auto loadText = [](const std::string& text) {
        platform::files::writeFile(platform::files::writablePath() + "it.json", text);
        return loadLayout("it.json");
    };
    // Has to come before the first loadText, which writes the file that is still absent here.
    EXPECT_FALSE(loadLayout("it.json"));
    play(R"(expect error "No such file: it.json")");
    // This text is not JSON at all, so parsing fails. The 7 below does parse, but is a number
    // where a table is needed, and gets an error of its own.
    EXPECT_FALSE(loadText("return {}"));
    play(R"(expect error "Load layout 'it.json failed, parse error:")");
    EXPECT_FALSE(loadText("7"));
    play(R"(expect error "Layout 'it.json' does not return a 'table'")");
    EXPECT_NE(loadText(toJson(rootWith(child("plainNode")))).value().find("main.it"), nullptr);
}

TEST_F(Builder, TheCommonPropertiesHaveTheLastWord) {
    EXPECT_EQ(build("stepper").scale(), 1);
    const std::string file = R"("filePlist":"resource/particles/SmallSun.plist")";
    auto& particles = build<ParticleSystem>("particleFile", file + R"(, "Rotation":45,
                                            "SpeedVar":3, "BlendAdditive":false)");
    // Of the three keys given, only SpeedVar shows in the result. The rotation ends at 0 in spite
    // of the 45, and the blending stays additive in spite of the false.
    EXPECT_EQ(particles.rotation(), 0);
    EXPECT_EQ(particles.settings().speed.spread, 3);
    EXPECT_TRUE(particles.settings().additive);

    const Node& field = build<EditBox>("editField", R"(
        "sizeMake":{"width":200,"height":40}, "sprite9fileName":"ui/input.png", "fontColor":{},
        "position":{"x":5,"y":6}, "scale":3, "zOrder":4, "tag":9)");
    // zOrder and tag arrive as given, but the scale is 1 and not the 3 of the options.
    EXPECT_EQ(std::tuple(field.scale(), field.z(), field.tag()), std::tuple(1, 4, 9));
}

TEST_F(Builder, EachTypeMakesItsNodeFromItsKeys) {
    auto& sheet = build<TileSheet>("tileAtlasNode", R"("tile":"ui/star.png", "tileWidth":8,
                                   "tileHeight":8, "itemsToRender":2)");
    EXPECT_TRUE(sheet.addTile(0, 0, 0) && sheet.addTile(15, 1, 0));
    EXPECT_FALSE(sheet.addTile(1, 2, 0)) << "it holds two cells";

    EXPECT_EQ(build("sceneNode").size(), kDesignSize);
    EXPECT_EQ(build("plainNode", R"("skew":{"x":10})").skew(), Vec2(10, 0));
    EXPECT_ANY_THROW(build<SwitchLayer>("switchLayer").showPage(0)) << "it has no pages yet";

    const std::string boxed = R"("string":"月羽", "fontName":"Arial", "fontSize":20,
                                 "dimensions":{"width":300,"height":100}, "hAlignment":2)";
    // The dimensions count only together with a font name. The same options without it, below,
    // give an empty box.
    EXPECT_EQ(build<Label>("fontLabel", boxed).box(), Size(300, 100));
    EXPECT_EQ(build<Label>("fontLabel", R"("string":"月羽", "fontSize":20,
                                           "dimensions":{"width":300,"height":100},
                                           "hAlignment":2)")
                  .box(),
              Size())
        << "without a font name the label follows its text";
    EXPECT_EQ(build<Label>("fontLabel").style().size, 10);
    auto& input = build<EditBox>("fontInput", R"("string":"名字", "fontName":"Arial",
        "fontSize":20, "dimensions":{"width":300,"height":50}, "alignment":1)");
    EXPECT_EQ(std::pair(input.size(), input.shownText()), std::pair(Size(300, 50), "名字"s));
    // Only the text is given here. The font's name and size are required too, and one message
    // covers all three.
    EXPECT_EQ(refusalOf(child("fontInput", R"("string":"名字")")),
              "options.string or options.fontName or options.fontSize Does not exist");

    EXPECT_EQ(build<ProgressSprite>("progressNode", R"("sprite":"ui/tab.png", "fPercentage":40,
                                    "progressTimerType":1)")
                  .percent(),
              40);

    const Node& slice = build<NineSlice>("nineSliceImage", R"("sprite9fileName":"ui/tab.png",
        "rect":{"width":120,"height":52}, "rectInsets":{"left":16,"right":15,"width":88,"height":22},
        "winSize":{"width":640,"height":960}, "position":{"x":100,"y":200})");
    // The size is half of winSize on each axis, 640/2 = 320 and 960/2 = 480, and not the 120 by 52
    // of the picture's rect.
    EXPECT_EQ(std::pair(slice.size(), slice.position()), std::pair(Size(320, 480), Vec2(100, 200)));

    auto& button = build<Button>("pushButton", R"("sprite91":"ui/tab.png",
        "sprite92":"ui/tab_selected.png", "controlState":1, "title":{"str":"出发", "fontSize":24},
        "preferredSize":{"width":200,"height":60})");
    EXPECT_EQ(std::pair(button.size(), button.text()), std::pair(Size(200, 60), "出发"s));

    const auto& rich = build<Label>("richLabel", R"("label":{"fontSize":20,
                                    "str":"</{color:255,212,0,255}金/>币"})");
    // The colour markup is taken out of the text, and the characters inside and after it remain.
    EXPECT_EQ(rich.text(), "金币");

    const Node& batch =
        build("particleBatch", R"("filePlist":"resource/particles/SmallSun.plist")");
    // An assertion and not an expectation, as the next line takes the first child, which an empty
    // list does not have.
    ASSERT_EQ(batch.childCount(), 1u);
    EXPECT_NE(dynamic_cast<ParticleSystem*>(batch.children().front()), nullptr);

    EXPECT_NE(dynamic_cast<LabelEntry*>(&build("labelEntry")), nullptr);
    EXPECT_NE(dynamic_cast<MenuEntry*>(&build("menuEntry")), nullptr);
    EXPECT_EQ(build("menuEntry").tag(), Node::kNoTag);
}

TEST_F(Builder, LayersFillAndBlend) {
    build("fillLayer", R"("color":{"r":100}, "size":{"width":100,"height":100})");
    Bitmap picture = mGame.screenshot();
    // Channels left out of a colour count as 255, hence 100, 255, 255. Rows of the picture count
    // from the top: row 900 of 960 is 60 above the bottom, inside the layer's 100, and the point
    // at x 150 is beside it.
    EXPECT_EQ(picture.at(50, 900), Color(100, 255, 255));
    EXPECT_EQ(picture.at(150, 900), kBlack);

    build("gradientLayer", R"("color":{"g":0,"b":0}, "end_color":{"r":0,"g":0}, "v":{"x":1})");
    picture = mGame.screenshot();
    // The colours run from (255, 0, 0) at the left to (0, 0, 255) at the right. At x 160 of 640, a
    // quarter of the way, red is 255 * 0.75 = 191 and blue is 255 * 0.25 = 64.
    EXPECT_NEAR(picture.at(160, 20).r, 191, 3);
    EXPECT_NEAR(picture.at(160, 900).b, 64, 3);
}

TEST_F(Builder, ALayerHearsKeysAndSamplesOnlyAsItsSwitchesSay) {
    // Builds a layer with the given options, sends it one key and four samples, and returns what
    // its handlers heard, in order. The handlers write to a local string, so the layer must get no
    // more events once this returns; the next build takes it off the scene.
    const auto heardBy = [this](const std::string& options) {
        std::string heard;
        auto& layer = build<InputLayer>("inputLayer", options);
        layer.onKey([&](const auto&) { heard += "key "; });
        layer.onAcceleration([&](const auto&) { heard += "sample "; });
        mGame.client().handle(platform::KeyEvent{});
        for (int sample = 0; sample < 4; ++sample) {
            mGame.client().handle(platform::AccelerationEvent{});
            wait(0.3);
        }
        return heard;
    };
    EXPECT_EQ(heardBy(""), "");
    // The samples come at 0, 0.3, 0.6 and 0.9 seconds. With an interval of 0.5 the first is heard,
    // the second is too early, the third is heard, and the fourth is too early again.
    EXPECT_EQ(heardBy(R"("keypadEnabled":true, "accelerometer":{"enabled":true,"interval":0.5})"),
              "key sample sample ");
}

TEST_F(Builder, ControlsFollowTheFinger) {
    const std::string centred = R"("position":{"x":320,"y":480})";
    auto& slider = build<Slider>("valueSlider", centred + R"(, "size":{"width":200,"height":40},
        "images":["ui/bar_track.png","ui/bar_blue.png","ui/star.png"],
        "minimumValue":10, "maximumValue":20, "value":99)");
    // The value 99 lies beyond the maximum and is brought down to it.
    EXPECT_EQ(slider.value(), 20);
    play("drag 400,480 to 270,480");
    // The slider is 200 wide around x 320, so it spans 220 to 420. Letting go at 270 is a quarter
    // of the way: 10 + 0.25 * (20 - 10) = 12.5.
    EXPECT_NEAR(slider.value(), 12.5, 0.01);

    auto& stepper = build<Stepper>("stepper", centred);
    play("tap 350,480\ntap 350,480\ntap 290,480");
    EXPECT_EQ(stepper.value(), 9);

    auto& toggle = build<ToggleSwitch>("toggleSwitch", centred + R"(, "maskSprite":"ui/tab.png",
        "onSprite":"ui/tab_selected.png", "offSprite":"ui/tab.png", "thumbSprite":"ui/plus.png")");
    play("tap it");
    EXPECT_FALSE(toggle.isSelected());

    build("toggleEntry", centred + R"(, "menuItem":[)" + child("fontEntry", R"("str":"one")") +
                             "," + child("atlasFontEntry", R"("str":"two")") + "]");
    // One item shows at a time, beginning with the first. A tap moves on to the next, and after
    // the last it comes round to the first again.
    play(R"(expect no text "two"
            tap 320,480
            expect no text "one"
            expect text "two"
            tap 320,480
            expect text "one")");
}

TEST_F(Builder, EveryStockEmitterShowsParticlesAndOnlyTheExplosionEnds) {
    // Each name is copied into a std::string, so that the suffix can be joined to it and the
    // comparison below is one of texts, not of pointers.
    for (const std::string kind : {"rain", "snow", "smoke", "explosion", "spiral", "meteor",
                                   "flower", "galaxy", "sun", "fireworks", "fire"}) {
        // A handle and not a reference, because the explosion's node is gone by the last check and
        // the handle then tests as empty.
        const Handle emitter(build<ParticleSystem>(kind + "Emitter", R"("image":"ui/star.png")"));
        wait(0.3);
        EXPECT_GT(emitter->particleCount(), 0u) << kind;
        wait(1.2);
        // By now 1.5 seconds have passed. The explosion must have ended, and each of the others
        // must still be there.
        EXPECT_EQ(!emitter, kind == "explosion") << kind;
    }
}

TEST_F(Builder, ParticlesInRadiusModeKeepToTheirCircle) {
    build("sunEmitter", R"("image":"ui/white.png", "StartRadius":200, "RotatePerSecond":90,
                           "Speed":500)");
    wait(1.5);
    const Bitmap picture = mGame.screenshot();
    // The points lie 200, 100 and 290 to the right of the middle. Only the one at StartRadius is
    // lit: the Speed of 500 must not carry particles off the circle, neither inwards nor outwards.
    EXPECT_NE(picture.at(320 + 200, 480), kBlack);
    EXPECT_EQ(picture.at(320 + 100, 480), kBlack);
    EXPECT_EQ(picture.at(320 + 290, 480), kBlack);
}

TEST_F(Builder, AFrameAnimationPlaysOnASpriteOnceItsParserIsImported) {
    // Without this import the class has no loader and is refused, as in the table of wrong
    // descriptions above.
    ASSERT_TRUE(import("interface.builder.parsers.parse_animation"));
    const Value files = Value::list({"ui/star.png", "ui/plus.png"});
    const Product made =
        create("frameAnimation", Value::table({{"spriteFrameWithFileName", files}}));
    auto& sprite = mGame.scene().add<Sprite>();
    // std::get throws if the product is not a Flipbook, so this line also checks the kind of thing
    // that was made.
    sprite.run(std::get<Flipbook>(made).play(0.5));
    wait(0.4);
    // Each picture lasts 0.5 seconds, so the first still shows at 0.4. At 1.4 both have had their
    // time and the last one stays; had the animation started over at 1.0, the star would be back.
    EXPECT_EQ(sprite.image().path(), "ui/star.png");
    wait(1);
    EXPECT_EQ(sprite.image().path(), "ui/plus.png");
}

} // namespace
} // namespace qz::ui_loader
