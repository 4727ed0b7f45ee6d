#pragma once

#include "core/csv.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::platform::files {

/// Where the client may write; ends in "/".
const std::string& writablePath();
void setWritablePath(std::string directory);

/// The shipped assets; ends in "/". By default the folder "assets" beside the
/// executable's folder.
const std::string& packagePath();
void setPackagePath(std::string directory);

/// The folders in which assets are looked up, first match first. By default
/// only packagePath().
const std::vector<std::string>& searchPaths();
void setSearchPaths(std::vector<std::string> directories);
void addSearchPath(std::string directory);

/// Restores the default of every path above.
void resetPaths();

/// The file that an asset path ("loadui/login/login_logo_01.png") names. Asset
/// paths can come from the server, so one that is absolute or climbs out of its
/// folder names nothing.
std::optional<std::string> findAsset(std::string_view path);
bool assetExists(std::string_view path);
std::optional<std::string> readAsset(std::string_view path);
std::optional<CMetaCsv> openCsv(std::string_view path, Encoding encoding = Encoding::Gbk);

// These take paths of the file system.

std::optional<std::string> readFile(const std::string& path);
enum class Access { Usual, OwnerOnly };

/// Creates the folders that lead to the file, and replaces the file in one
/// step.
bool writeFile(const std::string& path, std::string_view bytes, Access access = Access::Usual);
/// In units of the file system's own; nothing when there is no such file.
std::optional<std::int64_t> modificationTime(const std::string& path);
/// The folder that holds the running program; ends in "/".
std::string executableDirectory();

/// A folder that one process at a time may use: held from lockFolder() until it is dropped, or
/// until the process ends in whatever way.
class FolderLock {
public:
    explicit FolderLock(int descriptor) : mDescriptor(descriptor) {}
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;

private:
    int mDescriptor;
};

/// Nothing when another process holds the folder. Where its lock file can't be made, a lock that
/// holds nothing. The folder is made when it is missing.
std::optional<FolderLock> lockFolder(const std::string& directory);

} // namespace qz::platform::files
