/*
 * Unpacks an archive in small steps, so that the caller can go on with other work between calls of
 * poll(). The constructor opens the archive and checks its entries before anything is written.
 * poll() then drives Job::step(), which opens an entry, copies it chunk by chunk and moves on to
 * the next. The open entry, the output stream and the next index carry over between steps. A
 * status other than Running is final.
 */
#include "platform/unzipper.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <zip.h>

namespace qz::platform {
namespace {

namespace fs = std::filesystem;
using Status = Unzipper::Status;

constexpr std::size_t kChunkBytes = 32 * 1024;
// At most 32 × 32 KiB = 1 MiB is copied in a poll; opening an entry uses up one of the steps too.
constexpr int kChunksPerPoll = 32;

bool staysInside(const std::string& name) {
    const fs::path path(name);
    return !name.empty() && path.is_relative() && name.find_first_of("\\:") == std::string::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

// The folder's own entry passes: "assets/" has the parts "assets" and an empty one. A file named
// "assets" has a single part and fails.
bool liesUnder(const std::string& name, const std::string& folder) {
    const fs::path path = fs::path(name).lexically_normal();
    const auto first = path.begin();
    return folder.empty() ||
           (first != path.end() && *first == folder && std::next(first) != path.end());
}

bool isLink(zip_t* archive, zip_int64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // Unix keeps the file mode in the upper 16 bits of the attributes.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

} // namespace

class Unzipper::Job {
public:
    Job(const std::string& archiveFile, fs::path directory, UnzipLimits limits)
        : mArchive(zip_open(archiveFile.c_str(), ZIP_RDONLY, nullptr), zip_discard),
          mDirectory(std::move(directory)), mLimits(std::move(limits)) {
        status = mArchive ? inspect() : Status::Damaged;
    }

    Status step() {
        if (mEntry)
            return copyChunk();
        return next < total ? openEntry(next++) : Status::Done;
    }

    Status status;
    zip_int64_t next = 0;
    zip_int64_t total = 0;
    std::vector<std::string> files;

private:
    Status inspect() {
        total = zip_get_num_entries(mArchive.get(), 0);
        std::uint64_t declared = 0;
        for (zip_int64_t index = 0; index < total; ++index) {
            const char* name = zip_get_name(mArchive.get(), index, 0);
            zip_stat_t stat;
            if (!name || zip_stat_index(mArchive.get(), index, 0, &stat) != 0 ||
                !(stat.valid & ZIP_STAT_SIZE))
                return Status::Damaged;
            if (!staysInside(name) || !liesUnder(name, mLimits.onlyUnder) ||
                isLink(mArchive.get(), index))
                return Status::Unsafe;
            // Subtracting cannot wrap, since `declared` never exceeds the limit, while adding a
            // huge size could. With a limit of 100 and 90 declared, 11 is refused.
            if (stat.size > mLimits.largestBytes - declared)
                return Status::Damaged;
            declared += stat.size;
        }
        return Status::Running;
    }

    Status openEntry(zip_int64_t index) {
        const fs::path name = fs::path(zip_get_name(mArchive.get(), index, 0)).lexically_normal();
        std::error_code ignored; // shows when the file is opened
        fs::create_directories((mDirectory / name).parent_path(), ignored);
        // A name that ends in a slash, such as "a/b/", is a folder. It was made just above and has
        // nothing to copy.
        if (!name.has_filename())
            return Status::Running;
        mEntry.reset(zip_fopen_index(mArchive.get(), index, 0));
        if (!mEntry)
            return Status::Damaged;
        mOutput.open(mDirectory / name, std::ios::binary);
        files.push_back(name);
        return mOutput ? Status::Running : Status::Unwritable;
    }

    Status copyChunk() {
        std::array<char, kChunkBytes> chunk;
        const zip_int64_t size = zip_fread(mEntry.get(), chunk.data(), chunk.size());
        if (size < 0)
            return Status::Damaged;
        // The sizes in the headers may lie.
        if (static_cast<std::uint64_t>(size) > mLimits.largestBytes - mWritten)
            return Status::Damaged;
        mWritten += size;
        if (size > 0) {
            mOutput.write(chunk.data(), size);
        } else {
            mEntry.reset();
            // Closing flushes what is still buffered, so a full disk may show only here, in the
            // check below.
            mOutput.close();
        }
        return mOutput ? Status::Running : Status::Unwritable;
    }

    std::unique_ptr<zip_t, void (*)(zip_t*)> mArchive;
    // Declared after mArchive, so that it is closed before the archive is discarded.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> mEntry{nullptr, zip_fclose};
    fs::path mDirectory;
    UnzipLimits mLimits;
    std::uint64_t mWritten = 0;
    std::ofstream mOutput;
};

Unzipper::Unzipper(const std::string& archiveFile, const std::string& directory, UnzipLimits limits)
    : mJob(std::make_unique<Job>(archiveFile, directory, std::move(limits))) {}

Unzipper::~Unzipper() = default;

Status Unzipper::poll() {
    for (int chunk = 0; chunk < kChunksPerPoll && mJob->status == Status::Running; ++chunk)
        mJob->status = mJob->step();
    return mJob->status;
}

int Unzipper::percent() const {
    // Counts the entries opened, not bytes: the second of 4 gives 50 while it is still being
    // copied.
    return mJob->total > 0 ? static_cast<int>(mJob->next * 100 / mJob->total) : 0;
}

const std::vector<std::string>& Unzipper::files() const {
    return mJob->files;
}

} // namespace qz::platform
