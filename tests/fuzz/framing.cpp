// The frames of a connection, as a peer may send them: each input is split into frames at the
// byte 0xFF, and the frames go to one reassembly in turn.
#include "network/framing.h"
#include "core/log_sink.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qz::core::setConsoleLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    qz::algo::Reassembly reassembly;
    for (;;) {
        const std::size_t end = rest.find('\xff');
        qz::algo::unpackMessage(reassembly, rest.substr(0, end), [](const qz::Value& envelope) {
            if (!envelope.isTable())
                std::abort();
        });
        if (end == std::string_view::npos)
            return 0;
        rest.remove_prefix(end + 1);
    }
}
