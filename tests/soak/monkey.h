#pragma once

#include "driver/headless_client.h"
#include "soak/diary.h"
#include "soak/dice.h"

namespace qz::soak {

/// A player without a plan. Most of its touches go to controls that a finger can reach, and the
/// less often it has tried one the likelier it is, which leads it deep into the screens.
class Monkey {
public:
    Monkey(driver::HeadlessClient& game, Dice& dice, Diary& diary)
        : mGame(game), mDice(dice), mDiary(diary) {}

    /// One touch, drag, shake, piece of typing or wait, and at least one frame. Returns which.
    std::string act();

    /// Whether a finger reaches the target (see docs/journeys.md) now.
    bool canReach(const std::string& target);
    /// Both are false when it doesn't.
    bool tapOn(const std::string& target);
    bool typeInto(const std::string& target, const std::string& text);
    /// Runs a frame.
    void pass(double seconds);
    /// Does what the running guide asks, as a player who reads its words: drags where it says
    /// "拖到中间", else taps what it lights. False when no guide shows.
    bool followGuide();

private:
    struct Aim {
        engine::Vec2 point;
        std::string name;
        bool takesText = false;
    };

    struct Memory {
        int timesTried = 0;
        /// The other state that it last led to, if any.
        std::string leadsTo;
    };

    Memory& memoryOf(std::string control);
    double appealOf(const Memory& control);
    Aim aim();
    Aim anywhere();
    std::optional<Aim> aimAtControl();
    std::optional<Aim> aimAt(const std::string& target);
    void note(const std::string& action);
    void tapAt(const Aim& target);
    void dragAlong(const Aim& from, const Aim& to);

    void tap();
    void hold();
    void drag();
    void wheel();
    void type();
    void shake();
    void wait();

    driver::HeadlessClient& mGame;
    Dice& mDice;
    Diary& mDiary;
    std::map<std::string, Memory> mControls;
    std::map<std::string, int> mActionsByState;
    Memory* mLastTried = nullptr;
    bool mTyping = false;
    double mTilt = 1;
};

} // namespace qz::soak
