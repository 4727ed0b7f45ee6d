// Layouts, animations and particle files come with a downloaded patch, so their readers meet any
// JSON: each input is read as each of the three.
#include "core/json.h"
#include "core/log_sink.h"
#include "engine/data_files.h"
#include "engine/widgets/layout_description.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qz::core::setConsoleLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        qz::engine::describeLayout(text, "fuzz.json");
    } catch (const std::runtime_error&) {
    }
    try {
        const qz::engine::DataField root(qz::parseJson(text, "fuzz.sam"), "fuzz.sam");
        try {
            qz::engine::readAnimation(root);
        } catch (const std::runtime_error&) {
        }
        qz::engine::readParticles(root);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
