/*
 * Runs animations, particles and sounds on a clock that the tests move by hand, and checks which
 * callbacks come in which order, when nodes disappear and how often a bad asset is reported. The
 * fixture writes a shared animation file, and watched() plugs its callbacks into the list heard.
 * That list grows over a whole test, so tests with several phases empty it with std::exchange in
 * between.
 */
#include "engine/animation.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "platform/audio.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace qz::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Playback = Animation::Playback;

struct Effects : testing::Test, test::Stage {
    // "effect" has something to draw and an event halfway through; "idle" has no layers and merely
    // lasts its second.
    Effects() {
        writeImage("fx/dot.png", Bitmap(8, 8, kWhite));
        writeAsset("fx/a.sam", R"({"size": [100, 80], "sections": {
            "effect": {"duration": 0.5, "events": [{"time": 0.25, "id": 7}],
                       "layers": [{"image": "dot.png"}]},
            "idle": {"duration": 1}}})");
    }

    // Section names and event ids go into the same list, so that their order among each other can
    // be checked.
    Animation& watched(const std::string& path = "fx/a.sam") {
        auto& animation = scene().add<Animation>(path);
        animation.onSectionEnd([this](const std::string& section) { heard.push_back(section); });
        animation.onTimeEvent(
            [this](const std::string&, int id) { heard.push_back(std::to_string(id)); });
        return animation;
    }

    bool drawsAnything() { return director.batch(640, 960).drawCalls > 0; }

    std::vector<std::string> heard;
};

TEST_F(Effects, SectionsPlayOnceHeldOrLooped) {
    Animation& animation = watched();
    EXPECT_FALSE(drawsAnything());
    animation.play("effect", Playback::Once);
    advance(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("7", "effect"));
    EXPECT_FALSE(drawsAnything());

    // Held, the section still reports its end just once, but its last picture stays, unlike after
    // Once.
    animation.play("effect", Playback::Hold);
    advance(2);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("7", "effect"));
    EXPECT_TRUE(drawsAnything());

    // A hidden animation keeps running: one second holds two rounds of 0.5, each with its event
    // and its end.
    animation.setVisible(false);
    animation.play("effect", Playback::Loop);
    advance(1);
    EXPECT_THAT(heard, ElementsAre("7", "effect", "7", "effect"));
}

TEST_F(Effects, APausedOrStoppedAnimationReportsNoEnd) {
    Animation& animation = watched();
    animation.play("idle");
    advance(0.5);
    animation.pause();
    advance(2);
    EXPECT_THAT(heard, IsEmpty());
    animation.resume();
    // Together with the half second before the pause this makes up the full duration; the two
    // seconds in between do not count.
    advance(0.5);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("idle"));

    animation.onTimeEvent([&](const std::string&, int) { animation.stop(); });
    animation.play("effect");
    // One step passes both the event at 0.25 and the end at 0.5, so stopping in the event's
    // handler has to hold back an end that is due in the same step.
    director.step(3);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Effects, AnEndHandlerMayPlayAnotherSectionOrRemoveTheNode) {
    Animation& animation = watched();
    const Handle<> handle(animation);
    // Replaces the handler from watched(), which is why this one fills heard itself. "idle" would
    // loop, but its first end removes the node, so it is heard once.
    animation.onSectionEnd([&](const std::string& section) {
        section == "effect" ? animation.play("idle", Playback::Loop) : animation.remove();
        heard.push_back(section);
    });
    animation.play("effect");
    advance(5);
    EXPECT_THAT(heard, ElementsAre("7", "effect", "idle"));
    EXPECT_FALSE(handle);
}

TEST_F(Effects, ABrokenAnimationNamesItsFileAndPlaceAndStillEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"size\": ]", "line 2"},
        {R"({"sections": {"effect": {"duration": 0}}})", "sections.effect.duration"},
        {R"({"sections": {"e": {"duration": 1, "layers": [{"image": "dot.png", "x": [[1]]}]}}})",
         "sections.e.layers[0].x[0]"},
        {"[]", "sections"},
    };
    for (const auto& [text, place] : cases) {
        // Each broken animation ends once even when looped, so heard grows by one per case and
        // gives each file a new name.
        const std::string path = "fx/" + std::to_string(heard.size()) + ".sam";
        writeAsset(path, text);
        watched(path).play("effect", Playback::Loop);
        advance(0.1);
        EXPECT_THAT(director.assetProblems().back(), AllOf(HasSubstr(path), HasSubstr(place)));
    }
    EXPECT_EQ(heard.size(), std::size(cases));
}

TEST_F(Effects, BadImagesAreReportedOnceWithoutDrawing) {
    const test::LogCapture log;
    writeAsset("junk.png", "not a picture");
    for (const char* path : {"gone.png", "gone.png", "junk.png", ""})
        EXPECT_TRUE(scene().add<Sprite>(path).size().empty());
    EXPECT_EQ(log.errors("gone.png"), 1);
    EXPECT_EQ(log.errors("junk.png"), 1);
    EXPECT_EQ(log.errors(), 2);
}

TEST_F(Effects, APngCarriesItsOwnNineSliceBorders) {
    using namespace std::string_literals;
    // The signature of 8 bytes, then the header chunk: 4 for its length, 4 for its type, 13 of
    // data and 4 of checksum.
    constexpr std::size_t kAfterHeaderChunk = 33;
    std::string png = *platform::files::readFile(assets / "fx/dot.png");
    // The length \016 is octal for 14: "insets", a zero byte and "1 2 3 4". In \0001 the escape
    // ends after three digits, so the 1 is a character. "CRC!" merely fills the place of the
    // checksum, so the reader must not insist on a correct one.
    writeAsset("framed.png", png.insert(kAfterHeaderChunk, "\0\0\0\016tEXtinsets\0001 2 3 4CRC!"s));
    EXPECT_EQ(Image("framed.png").insets(), (Insets{1, 2, 3, 4}));
    EXPECT_EQ(Image("fx/dot.png").insets(), (Insets{2, 2, 2, 2}));
}

TEST_F(Effects, ParticlesFillUpAndDieOutAfterAStop) {
    writeAsset("fx/p.plist", R"({"image": "dot.png", "count": 30, "life": 1, "speed": [50, 10]})");
    const Handle<ParticleSystem> system = scene().add<ParticleSystem>("fx/p.plist");
    advance(0.5);
    // 30 particles that live for one second mean 30 new ones a second, hence 15 after half of it
    // and about 30 once births and deaths balance.
    EXPECT_NEAR(system->particleCount(), 15, 1);
    advance(2);
    EXPECT_NEAR(system->particleCount(), 29, 1);
    system->stop();
    advance(0.5);
    EXPECT_NEAR(system->particleCount(), 15, 2);
    system->setRemovesWhenDone(true);
    // With the 0.5 before, this exceeds the life of the youngest particle, so the system is empty
    // and removes itself.
    advance(0.6);
    EXPECT_FALSE(system);
}

TEST_F(Effects, AudioKeepsItsStateWithAndWithoutADevice) {
    using namespace std::string_literals;
    // A tiny WAV file under another extension; the s suffix keeps the zero bytes in the string.
    writeAsset("tone.mp3", "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0"
                           "\2\0\x10\0data\4\0\0\0\0\0\0\0"s);
    for (const std::string driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        // SDL reads this variable when it opens the device, so it has to be set before Audio is
        // built.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        const test::LogCapture log;
        platform::Audio audio([this](const std::string& path) { return director.locate(path); },
                              platform::Audio::Output::Device);
        EXPECT_EQ(audio.hasDevice(), driver == "dummy");
        audio.playMusic("tone.mp3");
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        // Stopping keeps the track, so resuming counts as playing again, with or without a device.
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());

        for (const char* path : {"tone.mp3", "gone.mp3", "gone.mp3", ""})
            audio.playEffect(path);
        EXPECT_THAT(audio.recentEffects(), ElementsAre("tone.mp3"));
        // The missing file is reported once in each round, and the lack of a device adds no error
        // of its own.
        EXPECT_EQ(log.errors(), 1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace qz::engine
