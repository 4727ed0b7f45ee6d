/*
 * Checks a package against its detached signature with libsodium, and logs requests to install.
 * isSigned() is true only when the key parses, both files can be read and the signature fits.
 */
#include "platform/installer.h"

#include <sodium.h>

#include "core/log_sink.h"
#include "platform/files.h"

namespace qz::platform::installer {
namespace {

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

bool isSigned(const std::string& packageFile, const std::string& publicKey) {
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    std::size_t keySize = 0;
    // sodium_init() returns 1 if the library was already set up, so only a negative result is a
    // failure. Two digits make a byte, so an empty key fails on its length.
    if (sodium_init() < 0 || publicKey.size() != 2 * sizeof key ||
        sodium_hex2bin(key, sizeof key, publicKey.data(), publicKey.size(), nullptr, &keySize,
                       nullptr) != 0)
        return false;
    const auto package = files::readFile(packageFile);
    const auto signature = files::readFile(packageFile + ".sig");
    // The size is tested first because the verifier takes no length for the signature.
    return package && signature && signature->size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(bytesOf(*signature), bytesOf(*package), package->size(),
                                       key) == 0;
}

void reinstall(const std::string& directory, const std::string& packageName) {
    core::log(core::LogLevel::Must, "INSTALLER", "install " + directory + packageName);
}

} // namespace qz::platform::installer
