/*
 * Runs the UI modules for a test one fixed frame at a time, on a clock that the test moves.
 * Construction points the file search at the test's own folder and then at the package, and runs a
 * first frame. A test then writes layouts and tables, loads them with initLayouts, sends touches
 * to the router and lets time pass with step or wait. The destructor drops the modules while the
 * clock, the router and the director still exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "base/frame_clock.h"
#include "base/import.h"
#include "base/tick_mgr.h"
#include "core/gbk.h"
#include "core/trap.h"
#include "engine/director.h"
#include "engine/widgets/input_router.h"
#include "interface/all_message_box.h"
#include "interface/controls/novice_guide.h"
#include "interface/layout_mgr.h"
#include "interface/mum.h"
#include "interface/scene.h"
#include "interface/shake.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace qz::test {

/// The UI framework on a stepped clock, without the application around it. A test's own files lie
/// over the built assets.
class StageTest : public testing::Test {
protected:
    // A power of two, so sums of frames stay exact: 64 steps make 1 second without rounding.
    static constexpr double kFrame = 1.0 / 64;

    // The test's folder is searched first, so a file written there hides the built one of the same
    // path.
    StageTest() {
        platform::files::setSearchPaths({mFiles.path(), platform::files::packagePath()});
        scene::instance();
        step();
    }

    ~StageTest() override {
        dropModules();
        platform::files::resetPaths();
    }

    void writeLayout(const std::string& name, std::string_view json) const {
        platform::files::writeFile(mFiles / ("layouts/" + name + ".json"), json);
    }

    // Takes UTF-8 and stores GBK; text that GBK cannot hold throws here, before anything is
    // written.
    void writeTable(const std::string& name, const std::string& text) const {
        platform::files::writeFile(mFiles / ("settings/" + name + ".csv"),
                                   core::utf8ToGbk(text).value());
    }

    /// Rows of "Name,Class,Layout,Zorder,Recycle,Move,Load" and of "State,Music,Layout1,2,3".
    void initLayouts(const std::string& layouts, const std::string& states) const {
        writeTable("ui/layouts", "Name,Class,Layout,Zorder,Recycle,Move,Load\n" + layouts);
        writeTable("ui/layout_states", "State,Music,Layout1,Layout2,Layout3\n" + states);
        layout_mgr::init();
    }

    // Both clocks move before the time is read, so every module gets the time at the end of the
    // frame. The director comes last and thus sees what they changed.
    void step() {
        mClock.advance(kFrame);
        main_frame::advanceClock(kFrame);
        const double now = main_frame::nowTick();
        for (const auto process : {tick_mgr::process, layout_mgr::process, mum::process,
                                   shake::process, all_message_box::process, novice_guide::process})
            process(kFrame, now);
        mDirector.step(kFrame);
    }

    // Rounds up to whole frames: 0.1 s is 6.4 frames and takes 7 steps, while 0 takes none.
    void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrame)
            step();
    }

    void touch(platform::TouchPhase phase, engine::Vec2 point) {
        mRouter.handle(platform::TouchEvent{phase, point.x, point.y});
    }

    // Both phases fall within one frame; time passes only when the test calls step or wait.
    void tapAt(engine::Vec2 point) {
        touch(platform::TouchPhase::Began, point);
        touch(platform::TouchPhase::Ended, point);
    }

    /// Taps where the control is, whatever covers it.
    void tap(std::string_view path) { tapAt(control(path).worldBounds().centre()); }

    /// Changes the accelerometer's reading by a whole g.
    void jolt() {
        mTilt = 1 - mTilt;
        shake::onAcceleration(mTilt, 0, 0);
    }

    // Several matches give the first one; no match fails with the path in the message.
    static engine::Widget& control(std::string_view path) {
        const auto found = engine::findControls(scene::instance(), path);
        require(!found.empty(), "no control " + std::string(path));
        return *found.front();
    }

    static bool shows(const std::string& text) {
        const auto texts = engine::visibleTexts(scene::instance());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    /// The message of what `action` throws; empty when it throws nothing.
    template <class Action>
    static std::string failureOf(Action action) {
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    LogCapture mLog;
    TempDir mFiles;
    platform::clock::ManualClock mClock;
    engine::Director mDirector{
        [](const std::string& path) { return platform::files::findAsset(path).value_or(""); }};
    engine::InputRouter mRouter;
    double mTilt = 0;
};

} // namespace qz::test
