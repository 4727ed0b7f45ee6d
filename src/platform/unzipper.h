#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qz::platform {

/// Unpacks a zip archive into a folder, a frame's worth at a time.
class Unzipper {
public:
    /// Unsafe: an entry is a link, or would land outside the folder. Nothing is written then.
    enum class Status { Running, Done, Damaged, Unsafe, Unwritable };

    Unzipper(const std::string& archiveFile, const std::string& directory);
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
