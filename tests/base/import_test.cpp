/*
 * Checks the life of module states through two sample modules that log when their state is made
 * and destroyed. A state is made by its first use or its import, whichever comes first, and
 * `dropModules` destroys them all; the fixture calls it around each test because modules are
 * global.
 */
#include "base/import.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace qz {
namespace {

// Gets "+a" when the state of module `a` is made and "-a" when it is destroyed.
std::string lifeStory;

template <char Name>
struct Traced {
    Traced() { lifeStory += {'+', Name}; }
    ~Traced() { lifeStory += {'-', Name}; }
    int count = 0;
};
const Module<Traced<'a'>> first("sample.first");
const Module<Traced<'b'>> second("sample.deep.second");

class Import : public testing::Test {
protected:
    void SetUp() override {
        // Dropped before the log is cleared, since the destructors write to it.
        dropModules();
        lifeStory.clear();
    }
    void TearDown() override { dropModules(); }

    test::LogCapture mLog;
};

TEST_F(Import, StatesAreMadeOnceAndDroppedInReverse) {
    // The first use makes the state, and the import that follows must keep it: the 5 is still
    // there.
    second->count = 5;
    EXPECT_TRUE(import("sample.first"));
    EXPECT_TRUE(import("sample.deep.second"));
    EXPECT_EQ(second->count, 5);
    EXPECT_TRUE(isImported("second"));
    EXPECT_EQ(mLog.count(core::LogLevel::Must, "Loading module: sample.deep.second ..."), 1);
    EXPECT_TRUE(loadInfos().back().fileName.ends_with("import_test.cpp"));

    dropModules();
    // `b` was used first, so it is dropped last.
    EXPECT_EQ(lifeStory, "+b+a-a-b");
    // Using a dropped module makes a fresh state, with the count at 0.
    EXPECT_EQ(second->count, 0);
}

TEST_F(Import, RefusesATakenShortNameAndAnUnknownModule) {
    import("sample.first");
    first->count = 1;
    EXPECT_FALSE(import("sample.first"));
    EXPECT_FALSE(import("other.import"));
    EXPECT_EQ(mLog.errors("duplicate import module 'sample.first'!\nstack traceback:"), 1);
    EXPECT_EQ(mLog.errors(), 2);
    EXPECT_EQ(first->count, 1);

    // The word in front replaces the path, so the short name becomes `cases.first` and no longer
    // collides with `first`.
    EXPECT_TRUE(import("cases sample.first"));
    EXPECT_TRUE(isImported("cases.first"));
    EXPECT_FALSE(import("sample.absent"));
    EXPECT_EQ(mLog.warnings("module name 'sample.absent' is incorrect."), 1);
}

} // namespace
} // namespace qz
