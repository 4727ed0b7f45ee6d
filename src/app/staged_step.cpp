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
    std::vector<std::string> names;
    for (const Value& name : (*record)["files"].sequence())
        names.push_back(name.asString());
    return StagedStep(std::move(names), (*record)["fullPackage"].asBool(),
                      (*record)["version"].asString());
}

bool StagedStep::commit() const {
    std::vector<Value> names(mFiles.begin(), mFiles.end());
    const Value record = Value::table(
        {{"files", Value::list(names)}, {"fullPackage", mFullPackage}, {"version", mVersion}});
    return files::writeFile(recordFile(), encodeValue(record));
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
        const std::string versionFile =
            files::writablePath() + "assets/" + std::string(version::kAssetPath);
        if (!files::writeFile(versionFile, mVersion))
            return Progress::Failed;
        mVersionWritten = true;
    }
    return count == 0 ? Progress::Moving : Progress::Done;
}

StagedStep::Move StagedStep::moveOne(const std::string& file) const {
    const fs::path from = unpackedPath() + file;
    const fs::path to = (mFullPackage ? apkStoragePath() : files::writablePath()) + file;
    if (!isThere(from))
        return Move::Whole; // before the kill that this start recovers from
    if (isThere(to)) {
        // A folder, or a link, where the file goes isn't ours to replace.
        std::error_code ignored;
        if (!fs::is_regular_file(fs::symlink_status(to, ignored)))
            return Move::Failed;
        return moveTo(to, replacedPath() + file) ? Move::Half : Move::Failed;
    }
    return moveTo(from, to) ? Move::Whole : Move::Failed;
}

void StagedStep::undo() const {
    for (auto file = mFiles.rbegin(); file != mFiles.rend(); ++file) {
        const fs::path to = (mFullPackage ? apkStoragePath() : files::writablePath()) + *file;
        const fs::path replaced = replacedPath() + *file;
        std::error_code error;
        if (isThere(replaced))
            fs::rename(replaced, to, error);
        else if (!isThere(unpackedPath() + *file))
            fs::remove(to, error);
        if (error)
            log::warn("can't put back %s: %s", to.string(), error.message());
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
    fs::remove_all(stagingPath(), ignored);
}

} // namespace qz
