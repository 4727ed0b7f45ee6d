// Broadcasts and the announcement board are markup that comes from the server; the bytes need not
// even be UTF-8. Markup is split into runs and laid out in lines.
#include "engine/text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    std::vector<qz::engine::TextRun> runs = qz::engine::parseMarkup(markup, {});
    std::size_t length = 0;
    for (const qz::engine::TextRun& run : runs)
        length += run.text.size();
    // Segments only ever drop their own braces and attributes.
    if (length > size)
        std::abort();
    const qz::engine::TextLayout layout(std::move(runs), {.wrapWidth = 200});
    if (layout.size().width < 0 || layout.size().height < 0)
        std::abort();
    return 0;
}
