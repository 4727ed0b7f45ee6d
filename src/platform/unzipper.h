#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz::platform {

struct UnzipLimits {
    std::uint64_t largestBytes = UINT64_MAX;
    /// When set, the one folder below which every entry must lie, such as "assets".
    std::string onlyUnder;
};

/// Unpacks a zip archive into a folder, a frame's worth at a time.
class Unzipper {
public:
    /// Unsafe: an entry is a link, would land outside the folder, or outside `onlyUnder`. Damaged
    /// includes an archive that unpacks to more than `largestBytes`. Nothing is written when the
    /// entries' names or the sizes that the archive declares give it away.
    enum class Status { Running, Done, Damaged, Unsafe, Unwritable };

    Unzipper(const std::string& archiveFile, const std::string& directory, UnzipLimits limits = {});
    ~Unzipper();

    Status poll();
    int percent() const;
    /// The files written so far, relative to the folder.
    const std::vector<std::string>& files() const;

private:
    class Job;
    std::unique_ptr<Job> mJob;
};

} // namespace qz::platform
