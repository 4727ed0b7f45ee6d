/*
 * Checks that trap turns whatever is thrown into a false result, a log entry and a call of the
 * handler.
 */
#include "core/trap.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Must not be inlined, or the stack trace would have no frame of this name.
[[gnu::noinline]] void openMissingScreen() {
    require(false, "no screen 100%s");
}

TEST(Trap, LogsTheMessageVerbatimWithTheThrowingCallAndTellsTheHandler) {
    const test::LogCapture log;
    std::vector<std::string> shown;
    setTrapHandler([&](const Failure& failure) { shown.push_back(failure.message); });

    EXPECT_FALSE(trap(openMissingScreen));
    EXPECT_FALSE(trap([] { throw 7; }));
    EXPECT_TRUE(trap([] {}));
    // The handler refers to the local `shown`, so it has to go before the test returns.
    setTrapHandler({});

    EXPECT_EQ(shown, (std::vector<std::string>{"no screen 100%s", "unknown error"}));
    EXPECT_EQ(log.errors("no screen 100%s\nstack traceback:"), 1);
    EXPECT_EQ(log.errors("openMissingScreen"), 1);
}

} // namespace
} // namespace qz
