/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with all its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qz::test {

/// A new, empty folder that goes away with this object.
class TempDir {
public:
    TempDir() : mPath(std::filesystem::temp_directory_path() / "moonquill-XXXXXX") {
        if (!mkdtemp(mPath.data()))
            throw std::runtime_error("cannot create " + mPath);
        // Added only now, since mkdtemp needs the six X's at the very end.
        mPath += '/';
    }
    ~TempDir() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(mPath, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Ends in "/".
    const std::string& path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + name; }

private:
    std::string mPath;
};

} // namespace qz::test
