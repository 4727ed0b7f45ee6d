/*
 * Keeps a counter in module state that a timer raises, next to a capturing lambda and a plain
 * function that edits can replace.
 */
#include "reload/sample.h"

#include "base/import.h"
#include "base/tick_mgr.h"

namespace qz::sample {
namespace {

struct State {
    int counter = 0;
    // Swapping it with counter changes the layout.
    int spare = 0;
};
const Module<State> state("test.counting");

bool count() {
    state->counter += 1;
    return true;
}

} // namespace

void start() {
    tick_mgr::registerTimer(1, 1, count);
}

int counter() {
    return state->counter;
}

std::function<int()> multiplier(int factor) {
    return [factor] { return factor * 2; };
}

int answer() {
    return 42;
}

} // namespace qz::sample
