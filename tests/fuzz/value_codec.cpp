// Stored values and every message payload go through the decoder, so it meets any bytes.
#include "core/value_codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<qz::Value> value = qz::decodeValue(bytes);
    if (!value)
        return 0;
    // Whatever was accepted can be sent again, and means the same when it comes back.
    const std::string encoded = qz::encodeValue(*value);
    const std::optional<qz::Value> again = qz::decodeValue(encoded);
    if (!again || qz::encodeValue(*again) != encoded)
        std::abort();
    return 0;
}
