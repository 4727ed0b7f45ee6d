/*
 * Resolves asset paths over a list of search folders, reads and replaces whole files, and locks a
 * folder for one holder. The path functions share one static Paths, whose folders end in a slash
 * unless empty, so that a file name can simply be appended. readAsset(), assetExists() and
 * openCsv() rest on findAsset(), which turns down paths that leave their folder; readFile() and
 * writeFile() take any path as it is.
 */
#include "platform/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qz::platform::files {
namespace {

namespace fs = std::filesystem;

// An empty name stays empty, since a slash would turn the current folder into the root.
std::string withSlash(std::string directory) {
    if (!directory.empty() && !directory.ends_with('/'))
        directory += '/';
    return directory;
}

std::string defaultWritablePath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return withSlash(data) + "moonquill/";
    const char* home = std::getenv("HOME");
    return withSlash(home ? home : ".") + ".local/share/moonquill/";
}

struct Paths {
    std::string writable = defaultWritablePath();
    // For a program in "/opt/game/bin/" this gives "/opt/game/assets/". The search list below
    // copies it, so it has to be declared after it.
    std::string package = fs::path(executableDirectory() + "../assets/").lexically_normal();
    std::vector<std::string> search{package};
};

Paths& paths() {
    static Paths instance;
    return instance;
}

bool staysInside(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos)
        return false;
    // The added slashes let one search find ".." at the start, in the middle or at the end: "../a"
    // becomes "/../a/" and is refused, while "a..b/c" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

} // namespace

const std::string& writablePath() {
    return paths().writable;
}

void setWritablePath(std::string directory) {
    paths().writable = withSlash(std::move(directory));
}

const std::string& packagePath() {
    return paths().package;
}

void setPackagePath(std::string directory) {
    paths().package = withSlash(std::move(directory));
    // Folders added earlier are dropped here, so call addSearchPath() after this and not before.
    paths().search = {paths().package};
}

const std::vector<std::string>& searchPaths() {
    return paths().search;
}

void setSearchPaths(std::vector<std::string> directories) {
    // packagePath() isn't put back by itself; after an empty list no asset is found.
    paths().search.clear();
    for (std::string& directory : directories)
        addSearchPath(std::move(directory));
}

void addSearchPath(std::string directory) {
    paths().search.push_back(withSlash(std::move(directory)));
}

void resetPaths() {
    paths() = {};
}

std::optional<std::string> findAsset(std::string_view path) {
    if (!staysInside(path))
        return std::nullopt;
    for (const std::string& directory : paths().search) {
        std::string file = directory + std::string(path);
        if (std::error_code error; fs::is_regular_file(file, error))
            return file;
    }
    return std::nullopt;
}

bool assetExists(std::string_view path) {
    return findAsset(path).has_value();
}

std::optional<std::string> readAsset(std::string_view path) {
    const std::optional<std::string> file = findAsset(path);
    return file ? readFile(*file) : std::nullopt;
}

std::optional<CMetaCsv> openCsv(std::string_view path, Encoding encoding) {
    const std::optional<std::string> bytes = readAsset(path);
    return bytes ? CMetaCsv::parse(*bytes, encoding, std::string(path)) : std::nullopt;
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    // The size is measured first, so a file that has shrunk since then fails the read and gives
    // nothing rather than a part. An empty file gives an empty string.
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes, Access access) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string partial = path + ".part";
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    if (access == Access::OwnerOnly) {
        // Before the first byte is written.
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, error);
        // If the rights couldn't be narrowed, no byte may be written: the failed state turns
        // write() into nothing and leads to the removal below.
        if (error)
            file.setstate(std::ios::failbit);
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream before the
    // rename.
    file.close();
    if (file) {
        // The partial file lies in the same folder as its target, so the rename replaces the old
        // file in one step. Until then a failure leaves the old file as it was.
        fs::rename(partial, path, error);
        if (!error)
            return true;
    }
    fs::remove(partial, error);
    return false;
}

std::optional<std::int64_t> modificationTime(const std::string& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error)
        return std::nullopt;
    return time.time_since_epoch().count();
}

std::string executableDirectory() {
    std::error_code error;
    return withSlash(fs::read_symlink("/proc/self/exe", error).parent_path());
}

FolderLock::~FolderLock() {
    if (mDescriptor >= 0)
        close(mDescriptor); // which lets go of the lock
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : mDescriptor(std::exchange(other.mDescriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // The lock held before passes to other and is let go when other is destroyed.
    std::swap(mDescriptor, other.mDescriptor);
    return *this;
}

std::optional<FolderLock> lockFolder(const std::string& directory) {
    std::error_code ignored; // shows when the file is opened
    fs::create_directories(directory, ignored);
    const std::string file = withSlash(directory.empty() ? "." : directory) + "moonquill.lock";
    // O_CLOEXEC keeps a program started from this one from inheriting the descriptor, which would
    // hold the lock after this process has ended.
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder where no lock file can be made is no sign of another copy: the game goes on, as it
    // would in a folder it can't write at all, rather than claiming that it already runs.
    if (descriptor < 0)
        return FolderLock(-1);
    // Owns the descriptor from here on, so the early return below closes it.
    FolderLock lock(descriptor);
    // LOCK_NB gives up at once instead of waiting. The lock belongs to this opening of the file,
    // so a second lockFolder() in the same process is refused too.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return std::nullopt;
    return lock;
}

} // namespace qz::platform::files
