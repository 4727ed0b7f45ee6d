// Data tables and layouts are text that a downloaded patch may replace: the CSV and JSON readers
// meet any bytes.
#include "core/csv.h"
#include "core/json.h"
#include "core/log_sink.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qz::core::setConsoleLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const qz::Encoding encoding : {qz::Encoding::Gbk, qz::Encoding::Utf8}) {
        const std::optional<qz::CMetaCsv> table = qz::CMetaCsv::parse(text, encoding, "fuzz");
        if (!table)
            continue;
        // The first header cell, and cells outside the table.
        const std::string column(text.substr(0, text.find_first_of(",\r\n")));
        for (int row = -1; row <= table->getRowNum(); ++row) {
            for (const std::string_view name : {std::string_view(column), std::string_view("Id")}) {
                table->getData(row, name);
                table->getInt(row, name);
                table->getFloat(row, name);
                table->getBool(row, name);
            }
        }
    }
    try {
        qz::toJson(qz::parseJson(text, "fuzz"), 2);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
