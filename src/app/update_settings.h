#pragma once

#include <cstdint>
#include <string>

namespace qz {

/// Where the phones get their updates.
struct UpdateSettings {
    /// The base address of the archives; ends in "/". Empty turns the update check off.
    std::string packageUrl;
    /// The Ed25519 public key, in hexadecimal, under which an installer must be signed.
    std::string installerKey;
    /// What one archive may unpack to. All the game's assets together take about 80 MB.
    std::uint64_t largestUnpackedBytes = kDefaultLargestUnpackedBytes;

    static constexpr std::uint64_t kDefaultLargestUnpackedBytes = std::uint64_t{1} << 30;

    std::string versionUrl() const { return packageUrl + "version"; }
};

} // namespace qz
