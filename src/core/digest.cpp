#include "core/digest.h"

#include <sodium.h>
#include <zlib.h>

namespace qz::core {
namespace {

constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

const unsigned char* asBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::uint32_t crc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, asBytes(bytes), bytes.size()));
}

std::string base64Encode(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), kVariant), '\0');
    sodium_bin2base64(text.data(), text.size(), asBytes(bytes), bytes.size(), kVariant);
    text.pop_back(); // the terminator
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                          text.size(), nullptr, &length, nullptr, kVariant) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace qz::core
