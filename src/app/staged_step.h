#pragma once

#include <climits>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace qz {

/// The files of one step, unpacked aside, on their way into place. So that a step applies whole
/// or not at all, each move keeps what it replaces until the step is done, and a failure puts it
/// back.
///
/// Once everything is unpacked and checked, the step is recorded in the staging folder. A start
/// that finds that record finishes the step; one that finds a staging folder without it drops the
/// folder, since nothing has been moved yet (recoverStagedStep()).
class StagedStep {
public:
    enum class Progress { Moving, Done, Failed };

    /// `files` lie below unpackedPath(). A patch's go to the same paths below the writable
    /// directory, and its `version` is written last; a full package's go to apkStoragePath().
    StagedStep(std::vector<std::string> files, bool fullPackage, std::string version);

    /// The record that a step left in the staging folder, if it left one.
    static std::optional<StagedStep> load();
    /// Writes the record, with the folders that the moves will make: from now on a kill is
    /// followed by the rest of the step.
    bool commit();

    /// Makes up to `count` moves (the version's write counts as one), or fails when a file can't
    /// take its place.
    Progress place(int count = INT_MAX);
    /// Puts back what the moves replaced, the version included, and removes what they added,
    /// folders included. What it has put back no longer counts as in place: a start after a
    /// kill part way through undoes the rest, or finishes the step if nothing was put back yet.
    void undo() const;

private:
    enum class Move { Half, Whole, Failed };
    Move moveOne(const std::string& file) const;
    std::string destination() const;
    /// Moved, and what it replaces set aside.
    bool isInPlace(const std::string& file) const;
    std::vector<std::string> foldersToMake() const;

    std::vector<std::string> mFiles;
    /// Below destination(), parents first.
    std::vector<std::string> mNewFolders;
    /// The files that were there before the step.
    std::set<std::string> mReplacing;
    bool mFullPackage;
    std::string mVersion;
    /// Whether a patch's version file was there before the step; unknown for a step that an
    /// older build staged, whose undo leaves the version as it is.
    std::optional<bool> mReplacesVersion;
    std::size_t mNext = 0;
    bool mVersionWritten = false;
};

/// Where a step unpacks its archive; ends in "/".
std::string unpackedPath();

/// Finishes or drops a step that an earlier run left staged. Call it before anything reads an
/// asset.
void recoverStagedStep();

/// Removes the staging folder, beginning with the record of a staged step, so that a kill part way
/// through can't leave the record beside a part of what the step set aside. On an error, what is
/// left stays for the next start.
void removeStagingFolder(std::error_code& error);

} // namespace qz
