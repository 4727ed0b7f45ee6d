#pragma once

#include "driver/journey.h"
#include "support/print_value.h"

#include <gtest/gtest.h>

namespace qz::test {

/// A fresh, started client for each test, with a local server behind it. Call its modules directly,
/// and let time pass or act as the player in the language of docs/journeys.md:
///
///     TEST_F(Popups, OkClosesTheBox) {
///         message::show("", "你好", "ok");
///         play(R"(tap btn2
///                 expect no text "你好")");
///     }
///
/// A logged error fails the test unless a step expects or allows it.
class ClientTest : public testing::Test {
protected:
    void SetUp() override {
        core::setConsoleLogging(false);
        ASSERT_TRUE(mGame.client().isRunning());
    }

    void TearDown() override {
        mGame.stop();
        core::setConsoleLogging(true);
        mJourney.checkErrors();
    }

    /// A step that fails ends the test.
    void play(std::string_view script) {
        try {
            mJourney.play(script);
        } catch (const driver::JourneyError& error) {
            throw driver::JourneyError(mJourney.situation() + "\n" + error.what());
        }
    }

    void wait(double seconds) { mGame.wait(seconds); }

    driver::HeadlessClient mGame;
    driver::Journey mJourney{mGame};
};

} // namespace qz::test
