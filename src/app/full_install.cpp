/*
 * Decides whether the assets downloaded under an earlier Android package are out of date, and
 * clears them away. checkFullInstall() compares the version file in the download folder with
 * version::kShipped, and its refusals go through answerNo(), which logs the reason.
 * wipeDownloadedAssets() moves that folder into the staging folder and deletes it there; it needs
 * the folder to exist, which a true answer from the check implies.
 */
#include "app/full_install.h"

#include <filesystem>

#include "app/update_step.h"
#include "base/log.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "settings/settings.h"

namespace qz {
namespace {

namespace fs = std::filesystem;
namespace files = platform::files;

std::string downloadedAssets() {
    return files::writablePath() + "assets";
}

bool isFolder(const fs::path& path) {
    // symlink_status looks at the link itself, so a link to a folder is not a folder here, and
    // wipeContents() removes the link without entering its target.
    return fs::is_directory(fs::symlink_status(path));
}

void logEntries(const fs::path& folder) {
    if (!isFolder(folder))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        log::info(isFolder(entry) ? "dir %s" : "file %s", entry.path().string());
}

/// Wipes what lies in `folder`, which stands aside for `shownAs`; each entry is logged under the
/// path that it had there.
void wipeContents(const fs::path& folder, const fs::path& shownAs) {
    if (!isFolder(folder))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string path = (shownAs / entry.path().filename()).string();
        if (isFolder(entry)) {
            wipeContents(entry, path);
            // fs::remove deletes a folder only when it is empty, so the recursion has to come
            // first.
            fs::remove(entry);
            log::info("remove %s", path);
        } else {
            log::info("remove %s", path);
            fs::remove(entry);
        }
    }
}

bool answerNo(const std::string& reason) {
    log::info("%s", reason);
    return false;
}

} // namespace

bool checkFullInstall() {
    const std::string unknownReason = "未知原因的不是完整包!";
    if (platform::profile() != platform::Profile::Android)
        return answerNo(unknownReason);
    if (!fs::exists(files::packagePath() + std::string(settings::kManifestPath)))
        return answerNo("检测qz,不是完整包!");
    logEntries(downloadedAssets());

    const std::string versionFile = downloadedAssets() + "/" + std::string(version::kAssetPath);
    const std::optional<std::string> text = files::readFile(versionFile);
    if (!text)
        return answerNo(format("检测%s目录下的version,不存在,不是完整包!", versionFile));
    const CVersion downloaded = CVersion::parse(*text);
    // Text that parses to a default CVersion counts as having no version.
    if (downloaded == CVersion{})
        return answerNo("data目录下的版本号不存在,不是完整包!");

    log::info("apk版本号%s, data版本号%s", version::kShipped.toString(), downloaded.toString());
    // Only a strictly lower version gives true; with equal versions the downloads stay.
    if (downloaded < version::kShipped) {
        log::info("版本大号小,是完整包!");
        return true;
    }
    log::info("版本大号一致,不是完整包!");
    return answerNo(unknownReason);
}

void wipeDownloadedAssets() {
    // Moved aside first: a wipe cut short must not leave stale files without their version.
    const fs::path stale = stagingPath() + "assets";
    std::error_code error;
    removeStagingFolder(error);
    // Stops while the assets are still in place, since leftovers at the target could make the
    // rename fail.
    if (error)
        throw fs::filesystem_error("can't remove", stagingPath(), error);
    // The rename needs the parent folder of its target to exist.
    fs::create_directories(stagingPath());
    fs::rename(downloadedAssets(), stale);

    wipeContents(stale, downloadedAssets());
    log::info("删除%s目录的文件!", downloadedAssets());
    fs::remove_all(stagingPath());
    log::info("删除%s的目录!", downloadedAssets());
}

} // namespace qz
