/*
 * Edits a copy of one source file while the program runs, has the patcher reload it, and checks
 * through the running timer which code is in force. The fixture narrows the build's sources to
 * that sample and points it at the copy. A test then edits, types a reload command and lets a
 * second pass; the amount by which the counter grows tells the old code from the new.
 */
#include "reload/patch.h"

#include "base/import.h"
#include "base/tick_mgr.h"
#include "platform/files.h"
#include "reload/sample.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <optional>

namespace qz {
namespace {

namespace fs = std::filesystem;
namespace files = platform::files;
using testing::HasSubstr;

// The patcher is given the copy's path, so the edits leave the real source alone.
class HotReload : public testing::Test {
protected:
    HotReload() {
        std::vector<patch::Source> sources = patch::sourcesOfBuild();
        std::erase_if(sources,
                      [](const auto& source) { return source.name != "tests.reload.sample"; });
        patch::Source& source = sources.at(0);
        fs::copy_file(source.workingCopy, mCopy);
        // A copied file gets a write time of its own; with the source's time the first reload
        // finds nothing changed.
        fs::last_write_time(mCopy, fs::last_write_time(source.workingCopy));
        source.workingCopy = mCopy;
        mOriginal = files::readFile(mCopy).value();
        mPatcher.emplace(sources);
        import("test.counting");
        sample::start();
    }
    ~HotReload() override { dropModules(); }

    using Edits = std::vector<std::pair<std::string, std::string>>;

    /// The copy becomes the original with these replacements.
    void edit(const Edits& edits) {
        // Starting from the original text undoes the edits of earlier calls. Only the first match
        // is replaced, and a text that does not occur makes replace throw, since find then returns
        // npos.
        std::string text = mOriginal;
        for (const auto& [before, after] : edits)
            text.replace(text.find(before), before.size(), after);
        ASSERT_TRUE(files::writeFile(mCopy, text));
    }

    /// Returns what the command printed.
    std::string type(std::string_view command, bool succeeds = true) {
        testing::internal::CaptureStdout();
        const bool succeeded = mPatcher->execute(command);
        // The capture ends before the expectation, so a failure message is not swallowed by it.
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(succeeded, succeeds) << printed;
        return printed;
    }

    int counterAfterASecond() {
        tick_mgr::process(1, ++mNow);
        return sample::counter();
    }

    test::TempDir mFolder;
    // Built from mFolder, which therefore has to be declared first.
    fs::path mCopy = fs::path(mFolder.path()) / "sample.cpp";
    std::string mOriginal;
    // Filled in the constructor, once the source list names the copy.
    std::optional<patch::Patcher> mPatcher;
    double mNow = 0;
};

TEST_F(HotReload, ARunningTimerRunsEachNewVersionWithItsCounterKept) {
    EXPECT_EQ(counterAfterASecond(), 1);
    EXPECT_EQ(type("reload"), "") << "nothing has changed";

    edit({{"+= 1", "+= step()"},
          {"bool count", "int step() { return 10; }\nbool count"},
          {"int answer() {\n    return 42;\n}", ""}});
    const std::string printed = type("rl");
    EXPECT_THAT(printed, HasSubstr(" >> reload tests.reload.sample"));
    EXPECT_THAT(printed, HasSubstr("Add function qz::sample::(anonymous namespace)::step()"));
    EXPECT_EQ(counterAfterASecond(), 11);
    EXPECT_EQ(sample::answer(), 42) << "a deleted function keeps its code";
    EXPECT_EQ(type("rl()"), "");

    // The original's step-free text is back with a new amount: 11 + 100 = 111.
    edit({{"+= 1", "+= 100"}});
    EXPECT_THAT(type(R"(allThreadDo('rl("test.counting")'))"), testing::StartsWith("-----"))
        << "found by the name of its module";
    EXPECT_EQ(counterAfterASecond(), 111);
}

TEST_F(HotReload, AHeldLambdaRunsTheNewCodeUnlessItsCapturesChanged) {
    const std::function<int()> held = sample::multiplier(5);
    edit({{"factor * 2", "factor * 3"}});
    type("reload tests.reload.sample");
    EXPECT_EQ(held(), 15);

    // The new capture changes the lambda's layout, so the held one stays at 5 * 3 = 15 while a
    // newly made one gives 5 * 4 = 20.
    edit({{"[factor] { return factor * 2", "[by = 4L, factor] { return factor * int(by)"}});
    type("reload tests.reload.sample");
    EXPECT_EQ(held(), 15);
    EXPECT_EQ(sample::multiplier(5)(), 20);
}

TEST_F(HotReload, WhatCannotBeTakenOverIsExplainedAndLeavesTheOldCode) {
    // The first reason holds a position in sample.cpp, so adding or removing lines above the
    // return in count breaks that case.
    const struct {
        std::string before, after, reason;
    } cases[] = {
        {"return true;", "return true", "sample.cpp:17:16: error"},
        {"int counter = 0;\n    int spare", "int spare = 0;\n    int counter",
         "the layout of qz::sample::State has changed"},
        {"return true;", "static int calls = 0; return ++calls > 0;", "the variable calls"},
        {"return true;", "bool nowhere(); return nowhere();", "nowhere"},
    };
    int counter = 0;
    for (const auto& [before, after, reason] : cases) {
        // The harmless first edit goes along with the refused one: growth by 1 and not by 10 shows
        // that no part of the file was taken over.
        edit({{"+= 1", "+= 10"}, {before, after}});
        EXPECT_THAT(type("reload", false), HasSubstr(reason));
        EXPECT_EQ(counterAfterASecond(), ++counter) << reason;
    }
    EXPECT_THAT(type("reload nonsense"), HasSubstr("nonsense模块名填写错误，请检查！"));
}

TEST_F(HotReload, AHeaderNewerThanTheProgramIsRefused) {
    const std::string header = fs::path(mFolder.path()) / "newer.h";
    ASSERT_TRUE(files::writeFile(header, ""));
    // The header was written during this test, after the program was built, so including it is
    // enough for a refusal.
    edit({{"+= 1", "+= 10"}, {"namespace qz", "#include \"" + header + "\"\nnamespace qz"}});
    EXPECT_THAT(type("reload", false), HasSubstr("newer.h has changed"));
    EXPECT_EQ(counterAfterASecond(), 1);
}

} // namespace
} // namespace qz
