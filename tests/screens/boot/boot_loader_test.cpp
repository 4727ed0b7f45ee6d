/*
 * Starts the boot loader against a local update server and checks two things: the status on which
 * it stops and the files it leaves in the writable folder. The tests set up the server, the key
 * and the size bound, and then call start(), which reads them afresh. Interrupted updates are made
 * by dropping an UpdateStep between polls or by killing a forked child at a chosen file change; a
 * later start must then finish the step or undo it. A full disk is played by lowering the
 * process's file size limit, which has to be raised again before the client may write.
 */
#include "app/boot_loader.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "app/update_step.h"
#include "base/import.h"
#include "core/format.h"
#include "platform/profile.h"
#include "screens/boot/update_server.h"
#include "settings/settings.h"
#include "settings/system_tables.h"
#include "support/log_capture.h"

namespace qz::test {
namespace {

namespace files = platform::files;
namespace fs = std::filesystem;
using platform::Profile;
using testing::Contains;
using testing::ElementsAre;

// A patch is named after the version it starts from and the one it leads to. A client without a
// version file counts as 18.0.0 here, so this is the first patch it asks for.
const std::string kFirstPatch = "/18.0.0-18.0.1.zip";
// Relative to the writable folder. A test writes this file to choose the version from which the
// client starts.
const std::string kVersionFile = "assets/common/scripts/version";

// Gives each test its own temporary writable folder, update server and signing key. The paths and
// the profile are global to the process, so SetUp points them at the test and TearDown puts them
// back.
class Boot : public testing::Test {
protected:
    void SetUp() override {
        // The slash at the end matters, because file names are appended to the writable path
        // without a separator.
        files::setWritablePath(mFolder.path() + "writable/");
        platform::setProfile(Profile::Android);
    }

    /// A patch with its signature beside it.
    void offerPatch(const std::string& name, const std::string& archive) {
        server.offer(name, archive);
        // The signature covers the bytes of the whole archive, so a test that changes the archive
        // has to offer a new signature too.
        server.offer(name + ".sig", key.sign(archive));
    }

    void TearDown() override {
        dropModules();
        files::resetPaths();
        platform::setProfile(Profile::Desktop);
    }

    /// Starts the client; returns the status on which it stops, or "ready".
    std::string start() {
        // A new loader for each call: what carries over from one start to the next lies on the
        // disk or the server, as with a real restart.
        BootLoader loader({server.packageUrl(), installerKey, largestUnpacked});
        // Begins the list anew with the status shown before the first poll; after that one entry
        // is added per poll, repeats included.
        statuses = {loader.status()};
        while (!loader.isReady() && !loader.hasStopped()) {
            loader.process();
            statuses.push_back(loader.status());
            usleep(100);
        }
        return loader.isReady() ? "ready" : loader.status();
    }

    // A missing file reads as "absent" and an empty one as "", so the two can be told apart in an
    // expected string.
    static std::string written(const std::string& path) {
        return files::readFile(files::writablePath() + path).value_or("absent");
    }
    // Returns nothing because ASSERT_TRUE can be used only in a void function.
    static void write(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(files::writeFile(files::writablePath() + path, bytes));
    }

    UpdateServer server;
    SigningKey key;
    // Must stay below key, since members are initialised in the order of their declaration. Tests
    // clear it to start a client without a key.
    std::string installerKey = key.publicHex();
    std::uint64_t largestUnpacked = UpdateSettings::kDefaultLargestUnpackedBytes;
    std::vector<std::string> statuses;
    LogCapture log;

private:
    TempDir mFolder;
};

// The empty list of requests shows that not even the version was asked for.
TEST_F(Boot, TheDesktopSkipsTheCheck) {
    platform::setProfile(Profile::Desktop);
    EXPECT_EQ(start(), "ready");
    EXPECT_EQ(statuses.front(), "游戏正在启动，请稍等...");
    EXPECT_THAT(server.takeRequests(), ElementsAre());
}

// Both patches carry the same table, so the text "second" proves that they were applied in order
// and that the later one won.
TEST_F(Boot, WalksPatchByPatchAndStartsWithThePatchedTable) {
    const auto table = [](const std::string& text) {
        return ZipEntry{"assets/settings/OpResult.csv", "Id,Desc,Area,Info\nOk," + text + ",x,\n"};
    };
    server.offer("version", "18.0.2\n");
    offerPatch(kFirstPatch, makeZip({table("first"), {kVersionFile, "18.0.1"}}));
    offerPatch("/18.0.1-18.0.2.zip", makeZip({table("second"), {kVersionFile, "18.0.2"}}));

    ASSERT_EQ(start(), "ready");
    // Each archive is fetched before its signature, and the second patch only after the first
    // one's files.
    EXPECT_THAT(server.takeRequests(), ElementsAre("version", kFirstPatch, kFirstPatch + ".sig",
                                                   "/18.0.1-18.0.2.zip", "/18.0.1-18.0.2.zip.sig"));
    // Only a superset is asked for, because the percentages seen between these depend on how the
    // polls fall.
    EXPECT_THAT(statuses,
                testing::IsSupersetOf({"正检查版本更新,请稍候...", "更新 18.0.0-18.0.1 .....",
                                       "解压中 18.0.0-18.0.1 ..... [0%]，即将完成更新",
                                       "更新 18.0.1-18.0.2 ..... [完成]"}));
    ASSERT_TRUE(settings::init(true, "CL"));
    EXPECT_EQ(settings::OpResult.at(eopr::Ok).desc, "second");

    // The version file now says 18.0.2, as the server does, so the second start asks for the
    // version and nothing else.
    EXPECT_EQ(start(), "ready");
    EXPECT_THAT(server.takeRequests(), ElementsAre("version"));
}

// The first start finds no version on the server. Each case then gives the client's version, the
// server's version and the expected end.
TEST_F(Boot, EndsAsTheVersionsDictate) {
    offerPatch("/18.0.99-18.1.0.zip", makeZip({{"assets/a", "a"}}));
    EXPECT_EQ(start(), "获取最新版本失败！");
    // The step after 18.0.99 is 18.1.0. With 18.0.150 as the newest version that step would
    // overshoot, and it fails with code 7 although its patch is on offer. The text "soon" counts
    // as 0.0.0, which is older than the client. For 18.0.4 no patch is offered, hence code 2.
    const std::string cases[][3] = {
        {"18.0.99", "18.1.0", "ready"},
        {"18.2.0", "18.1.5", "版本号错误，请重新安装！\n服务器 18.1.5，客户端 18.2.0"},
        {"18.0.0", "soon", "版本号错误，请重新安装！\n服务器 0.0.0，客户端 18.0.0"},
        {"18.0.99", "18.0.150", "更新 18.0.99-18.1.0 失败，错误代码：7"},
        {"18.0.4", "18.0.5", "更新 18.0.4-18.0.5 失败，错误代码：2"},
    };
    for (const auto& [current, newest, outcome] : cases) {
        write(kVersionFile, current);
        server.offer("version", newest);
        EXPECT_EQ(start(), outcome);
    }
}

/// Makes every header of the archive claim that its entry unpacks to one byte.
std::string claimingOneByte(std::string archive) {
    // The search resumes one byte after each header found, so an archive of several entries has
    // all its headers rewritten. The explicit length 4 keeps the zero bytes, which would otherwise
    // end the literal; together they are a little-endian 1.
    const auto rewrite = [&archive](std::string_view header, std::size_t sizeOffset) {
        for (std::size_t at = archive.find(header); at != std::string::npos;
             at = archive.find(header, at + 1))
            archive.replace(at + sizeOffset, 4, std::string("\1\0\0\0", 4));
    };
    // In the ZIP format the unpacked size lies 22 bytes into a local file header and 24 bytes into
    // a central directory header. Both have to make the same claim.
    rewrite("PK\3\4", 22);
    rewrite("PK\1\2", 24);
    return archive;
}

TEST_F(Boot, ABadArchiveChangesNothing) {
    largestUnpacked = 1'000'000;
    const ZipEntry good{"assets/good", "intact contents"};
    // One byte more than the bound of 1,000,000 set above.
    const ZipEntry huge{"assets/huge", std::string(largestUnpacked + 1, '0'), false, true};
    std::string flipped = makeZip({good});
    // Changes one stored byte, so the contents no longer match the entry's checksum.
    flipped[flipped.find("intact")] = 'I';
    // Where a bad entry follows the good one, the good one must not stay behind either. Under
    // claimingOneByte the headers promise 1 byte while 1,000,001 come out, so the bound has to
    // hold for what is really unpacked. The unsafe cases include names inside the writable folder:
    // storage.db, the log, and a file in the place of the assets folder itself.
    const std::pair<std::string, UpdateError> cases[] = {
        {"no archive", UpdateError::Damaged},
        {flipped, UpdateError::Damaged},
        {makeZip({good, huge}), UpdateError::Damaged},
        {claimingOneByte(makeZip({huge})), UpdateError::Damaged},
        {makeZip({good, {"../../escaped", "x"}}), UpdateError::Unsafe},
        {makeZip({good, {files::writablePath() + "escaped", "x"}}), UpdateError::Unsafe},
        {makeZip({good, {"assets/link", "/etc", true}}), UpdateError::Unsafe},
        {makeZip({good, {"storage.db", "x"}}), UpdateError::Unsafe},
        {makeZip({good, {"Game_Log/moonquill.log", "x"}}), UpdateError::Unsafe},
        {makeZip({good, {"assets", "x"}}), UpdateError::Unsafe},
    };
    server.offer("version", "18.0.1");
    for (const auto& [archive, error] : cases) {
        offerPatch(kFirstPatch, archive);
        EXPECT_EQ(start(), format("更新 18.0.0-18.0.1 失败，错误代码：%d", error));
        // An empty folder also rules out leftovers of the download and of the staging.
        EXPECT_TRUE(fs::is_empty(files::writablePath()));
    }
    server.offer(kFirstPatch, makeZip({good}), 10);
    EXPECT_EQ(start(), "更新失败，网络错误");
    EXPECT_TRUE(fs::is_empty(files::writablePath()));
}

TEST_F(Boot, AFullDiskFailsTheStepAndTheNextStartRepeatsIt) {
    server.offer("version", "18.0.1");
    offerPatch(kFirstPatch, makeZip({{"assets/big", std::string(100000, 'x')}}));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Half the size of the patch's one big file, so its write is cut off midway.
    const rlimit small{50000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The outcome is kept and compared after the limit is back, so that the limit covers nothing
    // but the start.
    const std::string outcome = start();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(outcome, "更新 18.0.0-18.0.1 失败，错误代码：3");
    EXPECT_EQ(start(), "ready");
    EXPECT_EQ(written("assets/big").size(), 100000U);
}

TEST_F(Boot, AStepCutShortIsFinishedOrDroppedWhateverTheServerSaysLater) {
    // Big enough to take a few polls to unpack; the step then moves one file at a time.
    const std::string patch = makeZip({{"assets/big", std::string(3'000'000, 'n')},
                                       {"assets/replaced", "new"},
                                       {"assets/sub/added", "new"},
                                       {kVersionFile, "18.0.1"}});
    // The size stands in for the contents of the big file. While that file is missing, the size is
    // 6, the length of "absent", which explains the 6 in the string for the old tree.
    const auto tree = [] {
        return format("%s %d %s %s", written("assets/replaced"), written("assets/big").size(),
                      written("assets/sub/added"), written(kVersionFile));
    };
    const std::string before = "old 6 absent absent";
    const std::string after = "new 3000000 new 18.0.1";
    server.offer("version", "18.0.1");

    using Stage = UpdateStep::Stage;
    // Collects the stages in which the step was cut short. The check after the loop fails if the
    // growing number of polls skipped one of them.
    std::set<Stage> killedIn;
    // -1: at the first poll of the download; then so many polls after the download.
    for (int polls = -1;; ++polls) {
        // Each round starts from the same old tree, with the patch on offer again after the last
        // round withdrew it.
        fs::remove_all(files::writablePath());
        write("assets/replaced", "old");
        offerPatch(kFirstPatch, patch);
        Stage stage = Stage::Downloading;
        {
            // A step tidies nothing when it is dropped, which is all that a kill amounts to.
            UpdateStep step({server.packageUrl(), installerKey}, {18, 0, 0}, {18, 0, 1});
            step.setMovesPerPoll(1);
            stage = step.poll();
            // At -1 this loop is skipped and the step is dropped after its first poll. From 0 on
            // it waits for the download to end, and the next loop adds the given number of polls.
            while (polls >= 0 && stage == Stage::Downloading) {
                usleep(100);
                stage = step.poll();
            }
            for (int more = 0; more < polls && stage != Stage::Done; ++more)
                stage = step.poll();
        }
        // The step was completed within this many polls, so there is no later point left at which
        // to cut it short.
        if (stage == Stage::Done)
            break;
        killedIn.insert(stage);

        // Without the patch on the server, the next start has only what lies on the disk. A step
        // that had reached Installing can be finished from there; an earlier one is dropped, and
        // the new attempt ends with code 2.
        server.withdraw(kFirstPatch);
        const bool staged = stage == Stage::Installing;
        EXPECT_EQ(start(), staged ? "ready" : "更新 18.0.0-18.0.1 失败，错误代码：2") << polls;
        EXPECT_EQ(tree(), staged ? after : before) << polls;
        EXPECT_FALSE(fs::exists(stagingPath())) << polls;
    }
    EXPECT_EQ(killedIn, (std::set{Stage::Downloading, Stage::Unzipping, Stage::Installing}));
}

TEST_F(Boot, AnEntryThatCantTakeItsPlaceLeavesEveryFileAndFolderAsItWas) {
    const ZipEntry version{kVersionFile, "18.0.1"};
    const ZipEntry added{"assets/new/deep/added", "new"};
    // In turn: a file where a folder with contents stands, a file below something that is itself a
    // file, and a folder in the version's place. The added entry comes before the obstacle, so its
    // new folders are there to be undone.
    const std::vector<ZipEntry> cases[] = {
        {{"assets/replaced", "new"}, added, {"assets/folder", "a file"}, version},
        {{"assets/replaced", "new"}, added, {"assets/file/below", "x"}, version},
        // The version can't be written where the patch has made a folder of that name.
        {{"assets/replaced", "new"}, added, {kVersionFile + "/x.txt", "x"}},
    };
    server.offer("version", "18.0.1");
    for (const std::vector<ZipEntry>& entries : cases) {
        fs::remove_all(files::writablePath());
        write("assets/replaced", "old");
        write("assets/folder/kept", "kept");
        write("assets/file", "kept");
        offerPatch(kFirstPatch, makeZip(entries));
        // The second run meets the same patch and must end the same way, so the first failure left
        // nothing that changes the next start.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(start(), "更新 18.0.0-18.0.1 失败，错误代码：3");
            EXPECT_EQ(format("%s %s %s %s %s", written("assets/replaced"),
                             written("assets/folder/kept"), written("assets/file"),
                             written(added.name), written(kVersionFile)),
                      "old kept kept absent absent");
            // Folders are checked by themselves, since one left empty would not show in the file
            // contents above.
            EXPECT_FALSE(fs::exists(files::writablePath() + "assets/new"));
            EXPECT_FALSE(fs::exists(files::writablePath() + "assets/common"));
            EXPECT_FALSE(fs::exists(stagingPath()));
        }
        // A patch without the obstacle, under the same name, now goes through.
        offerPatch(kFirstPatch, makeZip({{"assets/replaced", "new"}, added, version}));
        EXPECT_EQ(start(), "ready");
        EXPECT_EQ(written(added.name) + written(kVersionFile), "new18.0.1");
    }
}

TEST_F(Boot, AStagedFileThatIsNeitherAsideNorInPlaceUndoesTheStep) {
    const std::string patch =
        makeZip({{"assets/replaced", "new"}, {"assets/added", "new"}, {kVersionFile, "18.0.1"}});
    server.offer("version", "18.0.1");
    // One file is new and the other replaces an old one, so the undo is tried both with and
    // without an old copy to put back.
    for (const char* taken : {"assets/added", "assets/replaced"}) {
        fs::remove_all(files::writablePath());
        write("assets/replaced", "old");
        offerPatch(kFirstPatch, patch);
        {
            UpdateStep step({server.packageUrl(), installerKey}, {18, 0, 0}, {18, 0, 1});
            step.setMovesPerPoll(1);
            // Stops at the first poll that reports Installing, when the files are unpacked and the
            // move into place has begun.
            while (step.poll() != UpdateStep::Stage::Installing)
                usleep(100);
        }
        // As when another process on the same folder has cleared the staging folder.
        fs::remove(unpackedPath() + taken);
        server.withdraw(kFirstPatch);
        // Code 2 comes from the fresh attempt after the undo, which finds the patch withdrawn.
        EXPECT_EQ(start(), "更新 18.0.0-18.0.1 失败，错误代码：2") << taken;
        EXPECT_EQ(written("assets/replaced") + " " + written("assets/added") + " " +
                      written(kVersionFile),
                  "old absent absent")
            << taken;
    }
}

TEST_F(Boot, AStepKilledOnceItsVersionIsWrittenStaysFinishedOrIsUndoneWithItsVersion) {
    const std::string patch =
        makeZip({{"assets/replaced", "new"}, {"assets/added", "new"}, {kVersionFile, "18.0.1"}});
    server.offer("version", "18.0.1");
    // An undo has to remove the version file if there was none before, and otherwise bring back
    // the old text.
    for (const std::string before : {"absent", "18.0.0"}) {
        for (const bool taken : {false, true}) {
            fs::remove_all(files::writablePath());
            write("assets/replaced", "old");
            if (before != "absent")
                write(kVersionFile, before);
            offerPatch(kFirstPatch, patch);
            {
                // Killed once every file has moved and the version is written.
                UpdateStep step({server.packageUrl(), installerKey}, {18, 0, 0}, {18, 0, 1});
                step.setMovesPerPoll(1);
                // Polls on until the new version can be read from the disk, and drops the step
                // right there, before another poll can tidy up.
                while (written(kVersionFile) != "18.0.1")
                    step.poll();
            }
            // As when another process on the same folder has taken a file: the step can't be whole.
            if (taken)
                fs::remove(files::writablePath() + "assets/added");
            // The next start can't write a byte, since the disk is full.
            rlimit usual{};
            getrlimit(RLIMIT_FSIZE, &usual);
            const rlimit full{0, usual.rlim_max};
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &full);
            // Called directly rather than through start(), so that only the recovery runs under
            // the limit of 0 bytes. Moving and removing files writes no file contents, so both
            // outcomes can still be reached.
            recoverStagedStep();
            setrlimit(RLIMIT_FSIZE, &usual);

            SCOPED_TRACE(before + (taken ? ", a file taken" : ""));
            EXPECT_EQ(written("assets/replaced") + " " + written("assets/added") + " " +
                          written(kVersionFile),
                      taken ? "old absent " + before : "new new 18.0.1");
            EXPECT_FALSE(fs::exists(stagingPath()));
            // The patch is still on offer: a finished step needs nothing more, and an undone one
            // is applied again.
            EXPECT_EQ(start(), "ready");
            EXPECT_EQ(written("assets/replaced") + written(kVersionFile), "new18.0.1");
        }
    }
}

/// A removal or a move, each of which leaves the tree in another state.
bool isChange(std::uint64_t call) {
#ifdef SYS_unlink
    // Some architectures, arm64 among them, lack these older calls, so they are compared only
    // where the headers define them.
    if (call == SYS_unlink || call == SYS_rmdir || call == SYS_rename)
        return true;
#endif
#ifdef SYS_renameat
    if (call == SYS_renameat)
        return true;
#endif
    return call == SYS_unlinkat || call == SYS_renameat2;
}

/// Runs `work` in a child process, which is killed as a phone kills an app in the background,
/// just before it removes or moves its `nth` file or folder. False when the work ends before that.
bool killedAtChange(int nth, const std::function<void()>& work) {
    // The child gets a copy of the memory but shares the disk. The parent's objects therefore stay
    // as they were, while the files show what the child did.
    const pid_t child = fork();
    if (child == 0) {
        // _exit ends the child at once, without the exit handlers and buffered output it inherited
        // from the test program.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(2);
        // Stops the child before the work begins, so that the parent can set its trace options
        // first.
        raise(SIGSTOP);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) {
        ADD_FAILURE() << "the child can't be traced";
        return false;
    }
    // TRACESYSGOOD adds 0x80 to the signal number of a system call stop, which sets it apart from
    // a real SIGTRAP. EXITKILL ends the child should the test program die first.
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    long signal = 0; // passed on at the next resumption
    for (int changes = 0;;) {
        // Runs the child to its next system call entry or exit. The exchange delivers a held
        // signal once and clears it; the first time it is 0, which drops the SIGSTOP from above.
        ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(std::exchange(signal, 0)));
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) {
            // A child that was not killed here must have done its work to the end, so a crash
            // shows as a failure and not as the end of the changes.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            return false;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof call), &call);
        // A call stops the child on entry and again on exit, and only the entry counts. At that
        // point the call has not run yet: with nth at 3, two changes are on the disk and the third
        // is not.
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY && isChange(call.entry.nr) && ++changes == nth) {
            kill(child, SIGKILL);
            // Collects the dead child, so that it is gone before the caller looks at the files.
            waitpid(child, &status, 0);
            return true;
        }
    }
}

// Kills the work before its first change, then before its second, and so on until it ends by
// itself. After each kill a start must leave either the whole new tree or the whole old one.
TEST_F(Boot, AKillWhileAStepTidiesUpOrIsUndoneLeavesTheTreeWhole) {
    constexpr int kReplaced = 12;
    constexpr int kAdded = 4;
    std::vector<ZipEntry> entries;
    for (int file = 0; file < kReplaced; ++file)
        entries.push_back({format("assets/old/%d", file), "new"});
    for (int file = 0; file < kAdded; ++file)
        entries.push_back({format("assets/added/%d", file), "new"});
    entries.push_back({kVersionFile, "18.0.1"});
    const std::string patch = makeZip(entries);
    // Fails at its last file, once the others have taken their places.
    entries.insert(entries.end() - 1, {"assets/folder", "a file"});
    // The folder entry goes in just before the version, which stays last. In prepare() that folder
    // holds a file, so the entry can't take its place.
    const std::string failing = makeZip(entries);
    // Takes out the folder entry again, so that tree() lists the 17 files of the good patch.
    entries.erase(entries.end() - 2);
    // One word per file, followed by the names of those two folders that exist. The new folder
    // must vanish with an undo, and the staging folder must be gone either way.
    const auto tree = [&entries] {
        std::string contents;
        for (const ZipEntry& entry : entries)
            contents += written(entry.name) + " ";
        for (const char* folder : {"assets/added", "updating"})
            contents += fs::exists(files::writablePath() + folder) ? folder : "";
        return contents;
    };
    const auto repeated = [](int count, const std::string& text) {
        std::string repeats;
        for (int times = 0; times < count; ++times)
            repeats += text;
        return repeats;
    };
    // The fifth "absent" is the version file, after the four added files.
    const std::string before = repeated(kReplaced, "old ") + repeated(kAdded + 1, "absent ");
    const std::string after = repeated(kReplaced + kAdded, "new ") + "18.0.1 assets/added";
    const std::string beforeOnAVersion =
        repeated(kReplaced, "old ") + repeated(kAdded, "absent ") + "18.0.0 ";
    const std::string undone = "更新 18.0.0-18.0.1 失败，错误代码：2";

    enum class Way { TidyingUp, Recovering, Undoing, UndoingTheVersion };
    server.offer("version", "18.0.1");
    const std::pair<Way, const char*> ways[] = {
        {Way::TidyingUp, "the step tidying up"},
        {Way::Recovering, "the start that finishes it"},
        {Way::Undoing, "the undo of a failed step"},
        {Way::UndoingTheVersion, "the undo of a step that can't write its version"}};
    for (const auto& [way, name] : ways) {
        const auto prepare = [&] {
            fs::remove_all(files::writablePath());
            for (int file = 0; file < kReplaced; ++file)
                write(format("assets/old/%d", file), "old");
            write("assets/folder/kept", "kept");
            if (way == Way::UndoingTheVersion)
                write(kVersionFile, "18.0.0");
            offerPatch(kFirstPatch, way == Way::Undoing ? failing : patch);
        };
        int kills = 0;
        int undos = 0;
        // The number of changes is not known beforehand: the loop ends when the work outruns nth.
        // The 1000 merely keeps it from running for good.
        for (int nth = 1; nth < 1000; ++nth) {
            prepare();
            // Held in an optional so that the parent can drop its own copy of the step once the
            // child is dead.
            std::optional<UpdateStep> step(std::in_place,
                                           UpdateSettings{server.packageUrl(), installerKey},
                                           CVersion{18, 0, 0}, CVersion{18, 0, 1});
            step->setMovesPerPoll(1);
            while (step->poll() != UpdateStep::Stage::Installing)
                usleep(100);
            // Here the parent itself polls until the version is written, which leaves the child
            // nothing but the tidying up to be killed in.
            if (way == Way::TidyingUp)
                while (written(kVersionFile) == "absent")
                    step->poll();
            const bool killed = killedAtChange(nth, [&] {
                if (way == Way::UndoingTheVersion) {
                    // The disk is full: the version, set aside, can't be written.
                    const rlimit full{0, RLIM_INFINITY};
                    // Set in the child alone, so the parent's next start can write again.
                    std::signal(SIGXFSZ, SIG_IGN);
                    setrlimit(RLIMIT_FSIZE, &full);
                }
                if (way == Way::Recovering)
                    recoverStagedStep();
                else
                    while (step->poll() == UpdateStep::Stage::Installing) {
                    }
            });
            step.reset();
            if (!killed)
                break;
            ++kills;
            // With the patch gone, a start can't hide an undone step by applying it anew: it ends
            // with code 2, while a finished step ends ready.
            server.withdraw(kFirstPatch);
            SCOPED_TRACE(format("%s, killed at change %d", name, nth));
            const std::string status = start();
            // A step that fails at its version is finished by the next start until the undo has
            // put something back.
            const bool finished =
                way == Way::UndoingTheVersion ? status != undone : way != Way::Undoing;
            // Counts the kills after which the old tree came back.
            undos += !finished;
            EXPECT_EQ(status, finished ? "ready" : undone);
            EXPECT_EQ(tree(), finished ? after : way == Way::Undoing ? before : beforeOnAVersion);
        }
        // Each set-aside copy, at least, goes by a change of its own.
        EXPECT_GT(kills, kReplaced) << name;
        if (way == Way::UndoingTheVersion) {
            // Twelve old files have to be put back, so more than twelve kills must end in an undo.
            // Otherwise the loop would not have reached into the undo itself.
            EXPECT_GT(undos, kReplaced);
        }
    }
}

TEST_F(Boot, HandsOnOnlyASignedInstaller) {
    // Inside an installer archive the signature is an entry of its own and covers the apk's bytes,
    // not the archive's. That is why the archive is offered without a .sig beside it.
    const ZipEntry signatureFile{"Moonquill-debug.apk.sig", key.sign("apk")};
    const std::string refused = "更新 18.0.0-19.0.0 失败，错误代码：6";
    const std::string genuine = makeZip({{kInstallerName, "apk"}, signatureFile});
    server.offer("version", "19.0.1");

    server.offer("/19.0.0.zip", genuine);
    // The archive is genuine here, so the refusal can only come from the missing key.
    installerKey.clear();
    EXPECT_EQ(start(), refused) << "without a key";
    installerKey = key.publicHex();
    server.offer("/19.0.0.zip", makeZip({{kInstallerName, "forged"}, signatureFile}));
    EXPECT_EQ(start(), refused);
    EXPECT_FALSE(fs::exists(apkStoragePath()));

    server.offer("/19.0.0.zip", genuine);
    EXPECT_EQ(start(), "等待安装完成。。。");
    // Exactly one such line: the installer is handed on once, and neither refused start logged it.
    EXPECT_TRUE(log.count(core::LogLevel::Must, "install " + apkStoragePath() + kInstallerName) ==
                1);

    // Under the iOS profile the client does not stop to wait for an installation but gets ready.
    platform::setProfile(Profile::Ios);
    offerPatch("/19.0.0-19.0.1.zip", makeZip({{"assets/a", "a"}}));
    EXPECT_EQ(start(), "ready");
}

TEST_F(Boot, AppliesOnlyAPatchSignedUnderTheKey) {
    const std::string patch = makeZip({{"assets/a", "new"}, {kVersionFile, "18.0.1"}});
    const std::string signature = kFirstPatch + ".sig";
    const std::string refused = "更新 18.0.0-18.0.1 失败，错误代码：8";
    const SigningKey stranger;
    server.offer("version", "18.0.1");
    server.offer(kFirstPatch, patch);

    EXPECT_EQ(start(), refused) << "without a signature";
    // Among them are a signature by another key, one made for other bytes, and the right one with
    // a byte too many.
    const std::string forged[] = {stranger.sign(patch), key.sign(patch + "x"),
                                  key.sign(patch) + "x", std::string(64, '\0'), ""};
    for (const std::string& bytes : forged) {
        server.offer(signature, bytes);
        EXPECT_EQ(start(), refused);
        EXPECT_TRUE(fs::is_empty(files::writablePath()));
    }
    server.offer(signature, key.sign(patch));
    // The right signature is on offer by now, so this refusal is due to the key alone.
    installerKey.clear();
    EXPECT_EQ(start(), refused) << "without a key";

    installerKey = key.publicHex();
    EXPECT_EQ(start(), "ready");
    EXPECT_EQ(written("assets/a"), "new");
}

TEST_F(Boot, ADownloadEndsWithinItsBoundAndInReasonableTime) {
    largestUnpacked = 1'000'000;
    const std::string tooLarge = "更新 18.0.0-18.0.1 失败，错误代码：4";
    server.offer("version", "18.0.1");
    // This download has no end of its own, so the start returns only because the bound cuts it
    // off.
    server.offerEndless(kFirstPatch);
    EXPECT_EQ(start(), tooLarge);
    EXPECT_TRUE(fs::is_empty(files::writablePath()));
    // An archive of finite length is refused just the same when it is one byte over the bound.
    server.offer(kFirstPatch, std::string(largestUnpacked + 1, 'z'));
    EXPECT_EQ(start(), tooLarge);

    // At 3 bytes a second the splash would stay at 0% for good: the player is told to try again.
    const std::string patch = makeZip({{"assets/a", "new"}, {kVersionFile, "18.0.1"}});
    offerPatch(kFirstPatch, patch);
    // Replaces the archive but keeps the signature offered above, so that speed is the one thing
    // wrong with it.
    server.offerSlowly(kFirstPatch, patch, 3);
    // A steady clock, since a change of the system time must not distort the measurement.
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(start(), "更新失败，网络错误");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(60));
    EXPECT_TRUE(fs::is_empty(files::writablePath()));
    // The same patch at full speed goes through, so giving up left nothing in the way of a later
    // try.
    offerPatch(kFirstPatch, patch);
    EXPECT_EQ(start(), "ready");
}

TEST(UpdateBound, TakesEveryShippedAssetAndNotMuchMore) {
    std::uint64_t shipped = 0;
    for (const auto& entry : fs::recursive_directory_iterator(files::packagePath()))
        if (entry.is_regular_file())
            shipped += entry.file_size();
    // Without the built assets the sum would be too small for the two comparisons below to mean
    // anything.
    ASSERT_GT(shipped, 10'000'000U) << "the assets are built";
    EXPECT_GE(UpdateSettings::kDefaultLargestUnpackedBytes, shipped);
    // The upper end keeps the bound from growing so far beyond the assets that it no longer limits
    // much.
    EXPECT_LE(UpdateSettings::kDefaultLargestUnpackedBytes, 3 * shipped);
}

TEST_F(Boot, ANewerPackageWipesStalePatchesButNotWhatTheyLinkTo) {
    server.offer("version", "18.0.0");
    write("assets/stale", "old");
    write("elsewhere/precious", "kept");
    fs::create_directory_symlink(files::writablePath() + "elsewhere",
                                 files::writablePath() + "assets/link");
    // The same version as the package, so the first start must leave the patched files alone.
    write(kVersionFile, "18.0.0");
    EXPECT_EQ(start(), "ready");
    EXPECT_EQ(written("assets/stale"), "old");

    write(kVersionFile, "17.9.3");
    // Drops the lines of the first start, so that the removals below belong to the wipe.
    log.clear();
    EXPECT_EQ(start(), "ready");
    EXPECT_THAT(statuses, Contains("游戏初始化中。。。"));
    EXPECT_FALSE(fs::exists(files::writablePath() + "assets"));
    // Each removal is logged under the path that the entry had.
    std::set<std::string> removals;
    for (const core::LogLine& line : log.lines())
        if (line.text.starts_with("remove "))
            removals.insert(line.text.substr(line.text.find(' ') + 1));
    const std::string assets = files::writablePath() + "assets/";
    // The link is listed but nothing behind it, so the wipe removed the link without following it.
    // substr(7) cuts off "assets/", which the prefix already holds.
    EXPECT_EQ(removals,
              (std::set<std::string>{assets + "stale", assets + "link", assets + "common",
                                     assets + "common/scripts", assets + kVersionFile.substr(7)}));
    EXPECT_EQ(written("elsewhere/precious"), "kept");
}

} // namespace
} // namespace qz::test
