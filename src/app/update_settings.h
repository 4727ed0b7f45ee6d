#pragma once

#include <string>

namespace qz {

/// Where the phones get their updates.
struct UpdateSettings {
    /// The base address of the archives; ends in "/". Empty turns the update check off.
    std::string packageUrl;
    /// The Ed25519 public key, in hexadecimal, under which an installer must be signed.
    std::string installerKey;

    std::string versionUrl() const { return packageUrl + "version"; }
};

} // namespace qz
