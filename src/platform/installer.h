// The stand-in for a phone's package installer.
#pragma once

#include <string>

namespace qz::platform::installer {

/// Whether "<packageFile>.sig" holds the 64-byte Ed25519 signature of the package under the key,
/// which is given in hexadecimal. False without a key.
bool isSigned(const std::string& packageFile, const std::string& publicKey);

/// Hands a package to the system. There is no installer here, so the request is only logged.
void reinstall(const std::string& directory, const std::string& packageName);

} // namespace qz::platform::installer
