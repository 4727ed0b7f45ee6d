#include "network/sign_ins.h"

#include "base/import.h"

namespace qz::sign_ins {
namespace {

struct State {
    int waiting = 0;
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
}

void forget() {
    state->waiting = 0;
}

} // namespace qz::sign_ins
