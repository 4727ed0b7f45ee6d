#pragma once

#include "driver/headless_client.h"
#include "driver/pictures.h"
#include "driver/script.h"

#include <optional>

namespace qz::driver {

struct JourneyOptions {
    /// Where screenshots go. Without a folder none is drawn.
    std::string pictureFolder;
    /// Prints each step as it is taken.
    bool verbose = false;
};

/// Plays scripts on a client; docs/journeys.md describes their language.
class Journey {
public:
    explicit Journey(HeadlessClient& game, JourneyOptions options = {});

    /// Both throw a JourneyError that names the line which failed.
    void play(std::string_view source, const std::string& fileName = "script");
    void playFile(const std::string& file);

    /// Throws if an error was logged that no step has expected or allowed.
    void checkErrors();
    void allowError(std::string text) { mAllowedErrors.push_back(std::move(text)); }

    /// The state, the latest warnings and the outline of the screen, for the report of a failure.
    std::string situation();
    const std::vector<Picture>& pictures() const { return mPictures; }
    /// The state that each of those pictures shows.
    const std::vector<std::string>& picturedStates() const { return mPicturedStates; }

private:
    using Command = void (Journey::*)(Words&);

    void run(const std::vector<Statement>& block);
    void run(const Statement& statement);
    void runCommand(Words& words);
    void runRepeat(Words& words, const Statement& statement);
    void runWhile(Words& words, const Statement& statement);
    std::vector<std::string>& pendingErrors();
    void beginAction();
    void settle();

    // journey.cpp
    void expect(Words& words);
    void wait(Words& words);
    void allow(Words& words);
    void let(Words& words);
    void include(Words& words);
    void print(Words& words);
    void dump(Words& words);
    void screenshot(Words& words);
    void filmstrip(Words& words);

    // journey_input.cpp
    engine::Vec2 aim(const std::string& target);
    engine::Vec2 destination(Words& words);
    void moveFinger(engine::Vec2 to, double seconds);
    void tapFor(const std::string& target, double seconds);
    void tap(Words& words);
    void hold(Words& words);
    void drag(Words& words);
    void press(Words& words);
    void move(Words& words);
    void release(Words& words);
    void wheel(Words& words);
    void reveal(Words& words);
    void type(Words& words);
    void key(Words& words);
    void shake(Words& words);

    // journey_world.cpp
    void usePlatform(Words& words);
    void seed(Words& words);
    void restart(Words& words);
    void open(Words& words);
    void openShowcase(Words& words);
    void show(Words& words);
    void set(Words& words);
    void skip(Words& words);
    void give(Words& words);
    void take(Words& words);
    void finish(Words& words);
    void push(Words& words);
    void send(Words& words);
    void refuse(Words& words);
    void answer(Words& words);
    void delay(Words& words);
    void ignore(Words& words);
    void drop(Words& words);
    void setUpServer(Words& words);

    HeadlessClient& mGame;
    JourneyOptions mOptions;
    Variables mVariables;
    std::vector<std::string> mOpenFiles;
    std::string mLastStep;
    std::vector<std::string> mAllowedErrors;
    std::vector<std::string> mPendingErrors;
    core::LogListener mErrorListener;
    std::vector<Picture> mPictures;
    std::vector<std::string> mPicturedStates;
    engine::Vec2 mFinger;
    double mTilt = 1;
};

} // namespace qz::driver
