#include "network/sign_ins.h"

#include "base/import.h"

namespace qz::sign_ins {
namespace {

struct State {
    int waiting = 0;
    /// The oldest so many of those waiting were out when a sign-in entered the game.
    int ofNoGame = 0;
};
const Module<State> state("network.sign_ins");

} // namespace

void sent() {
    ++state->waiting;
}

bool waiting() {
    return state->waiting > 0;
}

void answered() {
    if (state->waiting > 0)
        --state->waiting;
    if (state->ofNoGame > 0)
        --state->ofNoGame;
}

void gameEntered() {
    state->ofNoGame = state->waiting;
}

bool ofNoGame() {
    return state->ofNoGame > 0;
}

void forget() {
    state->waiting = 0;
    state->ofNoGame = 0;
}

} // namespace qz::sign_ins
