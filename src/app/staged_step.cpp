#include "app/staged_step.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "app/update_step.h"
#include "base/log.h"
#include "base/version.h"
#include "core/value_codec.h"
#include "platform/files.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
namespace files = platform::files;

std::string recordFile() {
    return stagingPath() + "staged";
}

/// Where the files that a step replaces wait until it is done.
std::string replacedPath() {
    return stagingPath() + "replaced/";
}

bool isThere(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool moveTo(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    fs::rename(from, to, error);
    return !error;
}

std::string versionEntry() {
    return "assets/" + std::string(version::kAssetPath);
}

std::string versionFile() {
    return files::writablePath() + versionEntry();
}

/// Where the version that a patch replaces waits until it is done.
std::string replacedVersionFile() {
    return replacedPath() + versionEntry();
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

std::vector<std::string> withoutRepeats(std::vector<std::string> names) {
    std::set<std::string> seen;
    std::erase_if(names, [&seen](const std::string& name) { return !seen.insert(name).second; });
    return names;
}

} // namespace

std::string unpackedPath() {
    return stagingPath() + "unpacked/";
}

StagedStep::StagedStep(std::vector<std::string> files, bool fullPackage, std::string version)
    : mFiles(withoutRepeats(std::move(files))), mFullPackage(fullPackage),
      mVersion(std::move(version)) {}

std::optional<StagedStep> StagedStep::load() {
    const std::optional<std::string> bytes = files::readFile(recordFile());
    const std::optional<Value> record = bytes ? decodeValue(*bytes) : std::nullopt;
    if (!record || !record->isTable() || !(*record)["files"].isTable())
        return std::nullopt;
    const auto texts = [](const Value& list) {
        std::vector<std::string> names;
        if (list.isTable())
            for (const Value& name : list.sequence())
                names.push_back(name.asString());
        return names;
    };
    StagedStep staged(texts((*record)["files"]), (*record)["fullPackage"].asBool(),
                      (*record)["version"].asString());
    staged.mNewFolders = texts((*record)["folders"]);
    const std::vector<std::string> replacing = texts((*record)["replacing"]);
    staged.mReplacing = {replacing.begin(), replacing.end()};
    // Absent from the record of a step that an older build staged.
    if (!staged.mFullPackage && (*record)["replacesVersion"].isBool())
        staged.mReplacesVersion = (*record)["replacesVersion"].asBool();
    return staged;
}

bool StagedStep::commit() {
    mNewFolders = foldersToMake();
    mReplacing.clear();
    for (const std::string& file : mFiles)
        if (isThere(destination() + file))
            mReplacing.insert(file);
    const auto list = [](const auto& names) {
        return Value::list(std::vector<Value>(names.begin(), names.end()));
    };
    if (!mFullPackage)
        mReplacesVersion = isThere(versionFile());
    const Value record = Value::table({{"files", list(mFiles)},
                                       {"folders", list(mNewFolders)},
                                       {"replacing", list(mReplacing)},
                                       {"fullPackage", mFullPackage},
                                       {"version", mVersion},
                                       {"replacesVersion", mReplacesVersion.value_or(false)}});
    return files::writeFile(recordFile(), encodeValue(record));
}

bool StagedStep::isInPlace(const std::string& file) const {
    return isThere(destination() + file) &&
           (!mReplacing.contains(file) || isThere(replacedPath() + file));
}

std::string StagedStep::destination() const {
    return mFullPackage ? apkStoragePath() : files::writablePath();
}

std::vector<std::string> StagedStep::foldersToMake() const {
    std::vector<std::string> targets = mFiles;
    if (!mFullPackage)
        targets.push_back("assets/" + std::string(version::kAssetPath));
    std::set<std::string> folders;
    if (!isThere(destination()))
        folders.insert("");
    for (const std::string& target : targets) {
        for (fs::path folder = fs::path(target).parent_path(); !folder.empty();
             folder = folder.parent_path()) {
            if (isThere(destination() + folder.string()))
                break;
            folders.insert(folder.string());
        }
    }
    // A parent sorts before what lies in it.
    return {folders.begin(), folders.end()};
}

StagedStep::Progress StagedStep::place(int count) {
    while (mNext < mFiles.size()) {
        if (count-- == 0)
            return Progress::Moving;
        switch (moveOne(mFiles[mNext])) {
        case Move::Failed:
            return Progress::Failed;
        case Move::Whole:
            ++mNext;
            break;
        case Move::Half:
            break;
        }
    }
    if (!mFullPackage && !mVersionWritten) {
        if (count-- == 0)
            return Progress::Moving;
        // Written before a kill: writing it again could only fail a finished step.
        const bool written = files::readFile(versionFile()) == mVersion &&
                             (!mReplacesVersion.value_or(false) || isThere(replacedVersionFile()));
        if (!written) {
            // Set aside like the files, so that an undo can put it back even on a full disk.
            if (mReplacesVersion.value_or(false) && isThere(versionFile()) &&
                !isThere(replacedVersionFile()) &&
                !(isFile(versionFile()) && moveTo(versionFile(), replacedVersionFile())))
                return Progress::Failed;
            if (!files::writeFile(versionFile(), mVersion))
                return Progress::Failed;
        }
        mVersionWritten = true;
    }
    return count == 0 ? Progress::Moving : Progress::Done;
}

StagedStep::Move StagedStep::moveOne(const std::string& file) const {
    const fs::path from = unpackedPath() + file;
    const fs::path to = (mFullPackage ? apkStoragePath() : files::writablePath()) + file;
    // Moved before the kill that this start recovers from. Otherwise the file has been taken
    // (its unpacked copy, or the one that it replaces, is gone), and the step can't be whole.
    if (!isThere(from))
        return isInPlace(file) ? Move::Whole : Move::Failed;
    if (isThere(to)) {
        // A folder, or a link, where the file goes isn't ours to replace.
        if (!isFile(to))
            return Move::Failed;
        return moveTo(to, replacedPath() + file) ? Move::Half : Move::Failed;
    }
    return moveTo(from, to) ? Move::Whole : Move::Failed;
}

void StagedStep::undo() const {
    for (auto file = mFiles.rbegin(); file != mFiles.rend(); ++file) {
        const fs::path to = destination() + *file;
        const fs::path replaced = replacedPath() + *file;
        std::error_code error;
        if (isThere(replaced))
            fs::rename(replaced, to, error);
        else if (!mReplacing.contains(*file) && !isThere(unpackedPath() + *file))
            fs::remove(to, error); // ours: nothing was there before
        if (error)
            log::warn("can't put back %s: %s", to.string(), error.message());
    }
    if (mReplacesVersion) {
        // The step may have got as far as its version.
        std::error_code ignored;
        if (isThere(replacedVersionFile()))
            fs::rename(replacedVersionFile(), versionFile(), ignored);
        else if (!*mReplacesVersion)
            fs::remove(versionFile(), ignored); // ours: there was none before
    }
    // A folder left behind could stand where a later step puts a file. One that holds something
    // else by now stays.
    for (auto folder = mNewFolders.rbegin(); folder != mNewFolders.rend(); ++folder) {
        std::error_code ignored;
        fs::remove(destination() + *folder, ignored);
    }
}

void recoverStagedStep() {
    if (!isThere(stagingPath()))
        return;
    if (std::optional<StagedStep> staged = StagedStep::load()) {
        if (staged->place() == StagedStep::Progress::Done) {
            log::info("finished the update that was cut short");
        } else {
            staged->undo();
            log::warn("undid the update that was cut short, since it can't be finished");
        }
    }
    std::error_code ignored;
    removeStagingFolder(ignored);
}

void removeStagingFolder(std::error_code& error) {
    // The record first: once it is gone, a kill leaves nothing that could be taken for a step
    // still under way, and the next start just removes the rest.
    fs::remove(recordFile(), error);
    if (!error)
        fs::remove_all(stagingPath(), error);
}

} // namespace qz
