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

constexpr int kMovesPerFrame = 64;

std::string archiveFile() {
    return stagingPath() + "download.zip";
}

std::string unpackedPath() {
    return stagingPath() + "unpacked/";
}

std::string versionEntry() {
    return "assets/" + std::string(version::kAssetPath);
}

bool moveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    return !error;
}

} // namespace

std::string apkStoragePath() {
    return platform::files::writablePath() + "sdcard/";
}

std::string stagingPath() {
    return platform::files::writablePath() + "updating/";
}

UpdateStep::UpdateStep(const UpdateSettings& settings, CVersion from, CVersion to)
    : mInstallerKey(settings.installerKey), mFrom(from), mTo(to) {
    std::error_code ignored; // shows at the first write
    fs::remove_all(stagingPath(), ignored);
    fs::create_directories(stagingPath(), ignored);
    mArchive.open(archiveFile(), std::ios::binary);

    const std::string url =
        isFullPackage()
            ? format("%s/%s.zip", settings.packageUrl, to.toString())
            : format("%s/%s-%s.zip", settings.packageUrl, from.toString(), to.toString());
    mDownload.emplace(url, [this](std::string_view bytes) { return (mArchive << bytes).good(); });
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

int UpdateStep::percent() const {
    return mUnzipper ? mUnzipper->percent() : mDownload->percent();
}

UpdateStep::Stage UpdateStep::download() {
    switch (mDownload->poll()) {
    case Download::Status::Running:
        return Stage::Downloading;
    case Download::Status::NetworkFailure:
        return failWith(UpdateError::Network);
    case Download::Status::Refused:
        return failWith(UpdateError::NotFound);
    case Download::Status::Unwritable:
    case Download::Status::Done:
        break;
    }
    mArchive.close();
    if (!mArchive)
        return failWith(UpdateError::Unwritable);
    mUnzipper.emplace(archiveFile(), unpackedPath());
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
    return Stage::Installing;
}

UpdateStep::Stage UpdateStep::install() {
    const std::string& writable = platform::files::writablePath();
    const std::string destination = isFullPackage() ? apkStoragePath() : writable;
    const std::vector<std::string>& files = mUnzipper->files();
    for (int moves = 0; mInstalled < files.size(); ++mInstalled) {
        if (++moves > kMovesPerFrame)
            return Stage::Installing;
        const std::string& file = files[mInstalled];
        if (file != versionEntry() && !moveFile(unpackedPath() + file, destination + file))
            return failWith(UpdateError::Unwritable);
    }
    if (!isFullPackage() && !platform::files::writeFile(writable + versionEntry(), mTo.toString()))
        return failWith(UpdateError::Unwritable);
    return finish(Stage::Done);
}

UpdateStep::Stage UpdateStep::finish(Stage outcome) {
    std::error_code ignored;
    fs::remove_all(stagingPath(), ignored);
    return outcome;
}

UpdateStep::Stage UpdateStep::failWith(UpdateError error) {
    mError = error;
    return finish(Stage::Failed);
}

} // namespace qz
