#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "app/staged_step.h"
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
    UnsignedPatch,
};

inline constexpr const char* kInstallerName = "Moonquill-debug.apk";

/// The folder that receives full packages; ends in "/".
std::string apkStoragePath();
/// Where a step works before it touches the files in use. Whatever is left there can go.
std::string stagingPath();

/// One step from a version to the next: a patch, or a full package when the major number changes.
///
/// The archive is downloaded, with the signature of a patch beside it, and unpacked aside, and
/// checked. Its files are then moved into place
/// and the version is written last (StagedStep). A step that fails leaves the files as they were;
/// one that is cut short is finished or dropped by the next start.
class UpdateStep {
public:
    enum class Stage { Downloading, Unzipping, Installing, Done, Failed };

    UpdateStep(const UpdateSettings& settings, CVersion from, CVersion to);

    /// Does a frame's worth of the work.
    Stage poll();
    int percent() const;
    UpdateError error() const { return mError; }
    bool isFullPackage() const { return mFrom.major != mTo.major; }
    /// How much a poll moves into place, in single moves.
    void setMovesPerPoll(int count) { mMovesPerPoll = count; }

private:
    Stage download();
    Stage downloadSignature();
    Stage startUnzipping();
    Stage unzip();
    Stage install();
    Stage finish(Stage outcome);
    Stage failWith(UpdateError error);

    std::string mInstallerKey;
    std::uint64_t mLargestUnpacked;
    CVersion mFrom;
    CVersion mTo;
    Stage mStage = Stage::Downloading;
    UpdateError mError{};
    std::ofstream mArchive;
    std::optional<platform::Download> mDownload;
    std::optional<platform::Download> mSignatureDownload;
    std::string mSignatureUrl;
    std::string mSignature;
    std::optional<platform::Unzipper> mUnzipper;
    std::optional<StagedStep> mStaged;
    int mMovesPerPoll;
};

} // namespace qz
