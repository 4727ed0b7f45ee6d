#include "core/gbk.h"

#include <iconv.h>

#include <cstdint>

namespace qz::core {
namespace {

std::optional<std::string> convert(std::string_view text, const char* from, const char* to) {
    if (text.empty())
        return std::string();
    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return std::nullopt;

    constexpr std::size_t kMaxGrowth = 3; // the euro sign is one byte in GBK
    std::string result(text.size() * kMaxGrowth, '\0');
    char* input = const_cast<char*>(text.data());
    char* output = result.data();
    std::size_t inputLeft = text.size();
    std::size_t outputLeft = result.size();
    const std::size_t lossy = iconv(converter, &input, &inputLeft, &output, &outputLeft);
    iconv_close(converter);
    if (lossy != 0)
        return std::nullopt;
    result.resize(result.size() - outputLeft);
    return result;
}

} // namespace

std::optional<std::string> utf8ToGbk(std::string_view text) {
    return convert(text, "UTF-8", "GBK");
}

std::optional<std::string> gbkToUtf8(std::string_view text) {
    return convert(text, "GBK", "UTF-8");
}

} // namespace qz::core
