/*
 * Checks how the client starts when its data folder is locked by another process, and when no lock
 * can be made. A forked child takes the lock and reports over a pipe before the client is first
 * stepped, so the two never race for the folder.
 */
#include "driver/journey.h"
#include "platform/files.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qz::test {
namespace {

namespace files = platform::files;
namespace fs = std::filesystem;

/// Another process that holds the folder as a running copy of the game does, until it is killed.
class FirstCopy {
public:
    explicit FirstCopy(const std::string& folder) {
        int ready[2];
        if (pipe(ready) != 0)
            throw std::runtime_error("no pipe");
        mProcess = fork();
        if (mProcess == 0) {
            const std::optional<files::FolderLock> lock = files::lockFolder(folder);
            const char answer = lock ? 'y' : 'n';
            // Whatever the answer, the child sleeps here with `lock` still in scope, so a lock it
            // got lasts until the kill.
            if (write(ready[1], &answer, 1) == 1)
                pause();
            _exit(0);
        }
        // The parent's own write end must go before the read: if the child dies without answering,
        // read then sees the end of the pipe instead of blocking for good.
        close(ready[1]);
        char answer = 0;
        mHolds = read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    ~FirstCopy() { end(); }

    bool holds() const { return mHolds; }
    /// However it ends, the folder is free again.
    void end() {
        // After a failed fork the value is -1, and kill(-1) would signal every process the user
        // may signal. Zero marks a child already ended, so the destructor may follow an explicit
        // end().
        if (mProcess <= 0)
            return;
        kill(mProcess, SIGKILL);
        waitpid(mProcess, nullptr, 0);
        mProcess = 0;
    }

private:
    pid_t mProcess = 0;
    bool mHolds = false;
};

TEST(DataFolder, ASecondCopyIsToldAndTouchesNothingUntilTheFirstEnds) {
    driver::HeadlessClient game;
    game.options().profile = platform::Profile::Android;
    const std::string folder = game.options().dataDirectory;
    // The first copy is in the middle of an update.
    const std::string unpacked = folder + "updating/unpacked/assets/a";
    ASSERT_TRUE(files::writeFile(unpacked, "the first copy's"));
    FirstCopy first(folder);
    ASSERT_TRUE(first.holds());

    driver::Journey journey(game);
    journey.play(R"(wait 1
                    expect text "游戏已在运行！")");
    EXPECT_FALSE(game.client().isRunning());
    EXPECT_EQ(files::readFile(unpacked), "the first copy's");
    EXPECT_FALSE(fs::exists(folder + "storage.db"));
    EXPECT_FALSE(fs::exists(folder + "Game_Log"));
    game.stop();

    first.end();
    journey.play("wait until state load_resource");
    EXPECT_FALSE(fs::exists(folder + "updating"));
    game.stop();
    journey.checkErrors();
}

TEST(DataFolder, AFolderWhereNoLockFileCanBeMadeIsNoOtherCopy) {
    driver::HeadlessClient game;
    const std::string folder = game.options().dataDirectory;
    // A directory can't be opened for writing as a file, whatever rights the user has.
    ASSERT_TRUE(fs::create_directories(folder + "moonquill.lock"));

    driver::Journey journey(game);
    journey.play(R"(wait until state login
                    expect no text "游戏已在运行！")");
    game.stop();
    journey.checkErrors();
}

} // namespace
} // namespace qz::test
