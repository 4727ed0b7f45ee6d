#pragma once

#include <fstream>
#include <optional>
#include <string>

#include "app/update_settings.h"
#include "base/version.h"
#include "platform/download.h"
#include "platform/unzipper.h"

namespace qz {

/// The numbers appear in the failure text.
enum class UpdateError {
    Network = 1,
    NotFound,
    Unwritable,
    Damaged,
    Unsafe,
    Unsigned,
    Unreachable,
};

inline constexpr const char* kInstallerName = "Moonquill-debug.apk";

/// The folder that receives full packages; ends in "/".
std::string apkStoragePath();
/// Where a step works before it touches the files in use. Whatever is left there can go.
std::string stagingPath();

/// One step from a version to the next: a patch, or a full package when the major number changes.
///
/// The archive is downloaded and unpacked aside. Its files are then moved into place and the
/// version is written last, so a step that is cut short at any point is simply repeated.
class UpdateStep {
public:
    enum class Stage { Downloading, Unzipping, Installing, Done, Failed };

    UpdateStep(const UpdateSettings& settings, CVersion from, CVersion to);

    /// Does a frame's worth of the work.
    Stage poll();
    int percent() const;
    UpdateError error() const { return mError; }
    bool isFullPackage() const { return mFrom.major != mTo.major; }

private:
    Stage download();
    Stage unzip();
    Stage install();
    Stage finish(Stage outcome);
    Stage failWith(UpdateError error);

    std::string mInstallerKey;
    CVersion mFrom;
    CVersion mTo;
    Stage mStage = Stage::Downloading;
    UpdateError mError{};
    std::ofstream mArchive;
    std::optional<platform::Download> mDownload;
    std::optional<platform::Unzipper> mUnzipper;
    std::size_t mInstalled = 0;
};

} // namespace qz
