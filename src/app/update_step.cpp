/*
 * Drives one update step as a state machine that moves on at most one stage in each poll(). The
 * archive is streamed to the staging folder, a patch's signature is fetched and checked, and the
 * archive is unpacked aside. unzip() then hands the file list to a StagedStep, which records it
 * before install() moves anything. Whatever the outcome, finish() clears the staging folder, and
 * later polls just return the final stage.
 */
#include "app/update_step.h"

#include <filesystem>

#include "core/format.h"
#include "platform/files.h"
#include "platform/installer.h"
#include "platform/profile.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
using platform::Download;
using platform::Unzipper;

// A file that replaces another takes two moves, one to set the old one aside and one to bring the
// new one in. A patch that replaces 100 files thus needs 201 moves with its version, or four
// polls.
constexpr int kMovesPerFrame = 64;

std::string archiveFile() {
    return stagingPath() + "download.zip";
}

/// Where the installer's check finds the archive's signature.
std::string signatureFile() {
    return archiveFile() + ".sig";
}

/// More than a signature takes, so that a longer one shows as wrong.
constexpr std::size_t kLongestSignature = 256;

std::string versionEntry() {
    return "assets/" + std::string(version::kAssetPath);
}

} // namespace

std::string apkStoragePath() {
    return platform::files::writablePath() + "sdcard/";
}

// Below the writable directory like both destinations, since files are put in place by renaming,
// which can't cross file systems.
std::string stagingPath() {
    return platform::files::writablePath() + "updating/";
}

UpdateStep::UpdateStep(const UpdateSettings& settings, CVersion from, CVersion to)
    : mInstallerKey(settings.installerKey), mLargestUnpacked(settings.largestUnpackedBytes),
      mFrom(from), mTo(to), mMovesPerPoll(kMovesPerFrame) {
    std::error_code ignored; // shows at the first write
    // Cleared before the folder is made again, so that no record or unpacked file of an earlier
    // step mixes with this one. The folder must exist before the archive is opened, as a stream
    // makes no folders.
    removeStagingFolder(ignored);
    fs::create_directories(stagingPath(), ignored);
    mArchive.open(archiveFile(), std::ios::binary);

    const std::string url =
        isFullPackage()
            ? format("%s/%s.zip", settings.packageUrl, to.toString())
            : format("%s/%s-%s.zip", settings.packageUrl, from.toString(), to.toString());
    // No archive may be larger than what it may unpack to.
    mDownload.emplace(
        url, [this](std::string_view bytes) { return (mArchive << bytes).good(); },
        mLargestUnpacked);
    // Left empty for a full package, which tells download() to go straight to unzipping.
    if (!isFullPackage())
        mSignatureUrl = url + ".sig";
}

UpdateStep::Stage UpdateStep::poll() {
    if (mStage == Stage::Downloading)
        mStage = download();
    else if (mStage == Stage::Unzipping)
        mStage = unzip();
    else if (mStage == Stage::Installing)
        mStage = install();
    return mStage;
}

// Stays at the archive's own progress while the signature downloads, and at the unzipper's while
// files are moved.
int UpdateStep::percent() const {
    return mUnzipper ? mUnzipper->percent() : mDownload->percent();
}

UpdateStep::Stage UpdateStep::download() {
    if (mSignatureDownload)
        return downloadSignature();
    switch (mDownload->poll()) {
    case Download::Status::Running:
        return Stage::Downloading;
    case Download::Status::NetworkFailure:
        return failWith(UpdateError::Network);
    case Download::Status::Refused:
        return failWith(UpdateError::NotFound);
    case Download::Status::TooLarge:
        return failWith(UpdateError::Damaged);
    case Download::Status::Unwritable:
    case Download::Status::Done:
        break;
    }
    // Closing flushes the last bytes, so the stream is tested only afterwards. It also still
    // carries the failure of an earlier open or write, which is why Unwritable can share the path
    // of Done.
    mArchive.close();
    if (!mArchive)
        return failWith(UpdateError::Unwritable);
    if (mSignatureUrl.empty())
        return startUnzipping();
    // A patch replaces assets and tables, so anyone on the way could change the game with one.
    mSignatureDownload.emplace(mSignatureUrl, [this](std::string_view bytes) {
        // Exactly 256 bytes still pass; the 257th makes the sink refuse.
        return (mSignature += bytes).size() <= kLongestSignature;
    });
    return Stage::Downloading;
}

UpdateStep::Stage UpdateStep::downloadSignature() {
    switch (mSignatureDownload->poll()) {
    case Download::Status::Running:
        return Stage::Downloading;
    case Download::Status::NetworkFailure:
        return failWith(UpdateError::Network);
    case Download::Status::Done:
        break;
    default: // missing, or too long to be one
        return failWith(UpdateError::UnsignedPatch);
    }
    // The check reads the signature from beside the archive, so it has to be on disk first.
    // Nothing is unpacked until the check has passed.
    if (!platform::files::writeFile(signatureFile(), mSignature))
        return failWith(UpdateError::Unwritable);
    if (!platform::installer::isSigned(archiveFile(), mInstallerKey))
        return failWith(UpdateError::UnsignedPatch);
    return startUnzipping();
}

UpdateStep::Stage UpdateStep::startUnzipping() {
    // A patch holds assets only: anything else could replace the local storage, say.
    mUnzipper.emplace(archiveFile(), unpackedPath(),
                      platform::UnzipLimits{mLargestUnpacked, isFullPackage() ? "" : "assets"});
    return Stage::Unzipping;
}

UpdateStep::Stage UpdateStep::unzip() {
    switch (mUnzipper->poll()) {
    case Unzipper::Status::Running:
        return Stage::Unzipping;
    case Unzipper::Status::Damaged:
        return failWith(UpdateError::Damaged);
    case Unzipper::Status::Unsafe:
        return failWith(UpdateError::Unsafe);
    case Unzipper::Status::Unwritable:
        return failWith(UpdateError::Unwritable);
    case Unzipper::Status::Done:
        break;
    }
    const bool runsInstaller = isFullPackage() && platform::profile() == platform::Profile::Android;
    if (runsInstaller &&
        !platform::installer::isSigned(unpackedPath() + kInstallerName, mInstallerKey))
        return failWith(UpdateError::Unsigned);

    std::vector<std::string> files = mUnzipper->files();
    std::erase(files, versionEntry()); // written last, with the version that the step leads to
    mStaged.emplace(std::move(files), isFullPackage(), mTo.toString());
    // Up to here no file in use has been touched, so a failure needs no undo. Once the record is
    // written, a kill leads the next start to finish the step.
    if (!mStaged->commit())
        return failWith(UpdateError::Unwritable);
    return Stage::Installing;
}

UpdateStep::Stage UpdateStep::install() {
    switch (mStaged->place(mMovesPerPoll)) {
    case StagedStep::Progress::Moving:
        return Stage::Installing;
    case StagedStep::Progress::Failed:
        // Must come before failWith(), whose cleanup deletes the staging folder and with it the
        // replaced files that undo() puts back.
        mStaged->undo();
        return failWith(UpdateError::Unwritable);
    case StagedStep::Progress::Done:
        break;
    }
    return finish(Stage::Done);
}

UpdateStep::Stage UpdateStep::finish(Stage outcome) {
    std::error_code ignored; // the next start removes what is left
    removeStagingFolder(ignored);
    return outcome;
}

UpdateStep::Stage UpdateStep::failWith(UpdateError error) {
    mError = error;
    return finish(Stage::Failed);
}

} // namespace qz
