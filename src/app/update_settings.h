#pragma once

#include <cstdint>
#include <string>

namespace qz {

/// Where the phones get their updates.
struct UpdateSettings {
    /// The base address of the archives; ends in "/". Empty turns the update check off.
    std::string packageUrl;
    /// The Ed25519 public key, in hexadecimal, under which installers and patches must be signed.
    std::string installerKey;
    /// What one archive may unpack to, and the most that its download may bring.
    std::uint64_t largestUnpackedBytes = kDefaultLargestUnpackedBytes;

    /// Twice what all the game's assets take together (about 80 MB), so that even a patch that
    /// replaced every one of them would fit.
    static constexpr std::uint64_t kDefaultLargestUnpackedBytes = std::uint64_t{160} << 20;

    std::string versionUrl() const { return packageUrl + "version"; }
};

} // namespace qz
