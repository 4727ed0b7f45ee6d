#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

struct CVersion {
    int major = 0;
    int minor = 0;
    int rev = 0;

    /// The first run of three numbers with one character, any character, between each two; each
    /// number is as long as the rest allows, so "12345" is 1.3.5. 0.0.0 when there is none, or
    /// when one of its numbers is too large.
    static CVersion parse(std::string_view text);

    std::string toString() const;
    std::int64_t toNumber() const;
    /// The next revision; or, for a reinstall, the next major version.
    CVersion nextVersion(bool reInstall = false) const;

    auto operator<=>(const CVersion&) const = default;
};

namespace version {

inline constexpr CVersion kShipped{18, 0, 0};
/// The asset in which a patch states the version that it leads to.
inline constexpr std::string_view kAssetPath = "common/scripts/version";

/// The version of the files in use, read afresh: the last patch's, else the
/// shipped one.
CVersion current();

} // namespace version
} // namespace qz
