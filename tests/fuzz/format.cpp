// Log patterns and texts from the tables take their arguments from the server: any pattern meets
// arguments of any kind and number.
#include "core/format.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the arguments, the rest is the pattern.
    std::vector<qz::Value> arguments;
    const int count = size > 0 ? data[0] % 5 : 0;
    std::size_t used = 1;
    for (int argument = 0; argument < count && used < size; ++argument) {
        const std::uint8_t kind = data[used++];
        double number = 0;
        if (size - used >= sizeof number && kind % 4 == 0) {
            std::memcpy(&number, data + used, sizeof number);
            used += sizeof number;
        }
        switch (kind % 4) {
        case 0:
            arguments.emplace_back(number);
            break;
        case 1:
            arguments.emplace_back("文字");
            break;
        case 2:
            arguments.emplace_back(kind > 128);
            break;
        default:
            arguments.emplace_back(qz::Value::table());
        }
    }
    used = std::min(used, size);
    qz::formatValues(std::string_view(reinterpret_cast<const char*>(data) + used, size - used),
                     arguments);
    return 0;
}
