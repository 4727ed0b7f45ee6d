#pragma once

#include "driver/headless_client.h"
#include "soak/diary.h"
#include "soak/dice.h"

namespace qz::soak {

/// Everything that goes wrong around the player: the link, the server, the passing of time.
class Mischief {
public:
    Mischief(driver::HeadlessClient& game, Dice& dice, Diary& diary)
        : mGame(game), mDice(dice), mDiary(diary) {}

    /// Called before each action; mostly does nothing.
    void stir();
    /// Ends an outage, and spares the coming requests.
    void relent();

private:
    void dropLink();
    void beginOutage();
    void delayReply();
    void refuseRequest();
    void signInElsewhere();
    void throwOut();
    void stayAway();

    driver::HeadlessClient& mGame;
    Dice& mDice;
    Diary& mDiary;
};

} // namespace qz::soak
