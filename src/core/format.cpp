#include "core/format.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

namespace qz {
namespace {

constexpr std::string_view kDigits = "0123456789";

struct Conversion {
    std::string modifiers; // from the percent sign up to the letter
    char letter;
};

/// Width and precision have two digits at most, so no pattern can ask for a huge text.
std::optional<Conversion> readConversion(std::string_view text) {
    std::size_t end = 1;
    const auto skip = [&](std::string_view characters, std::size_t most) {
        const std::size_t start = end;
        end = std::min({text.find_first_not_of(characters, end), end + most, text.size()});
        return end > start;
    };
    skip("-+ #0", 5);
    skip(kDigits, 2);
    if (skip(".", 1))
        skip(kDigits, 2);
    if (!skip("diuxXocfegs", 1))
        return std::nullopt;
    return Conversion{std::string(text.substr(0, end - 1)), text[end - 1]};
}

std::string convert(const Conversion& conversion, const Value& argument) {
    const auto& [modifiers, letter] = conversion;
    if (letter == 's' || !argument.isNumber()) {
        const bool textModifiers = modifiers.find_first_of("+ #") == std::string::npos;
        return letter == 's' && textModifiers ? fmt::sprintf(modifiers + 's', argument.toString())
                                              : argument.toString();
    }
    if (letter == 'c')
        return std::string(1, static_cast<char>(argument.asInt()));
    if (letter == 'f' || letter == 'e' || letter == 'g')
        return fmt::sprintf(modifiers + letter, argument.asNumber());
    return fmt::sprintf(modifiers + "ll" + letter, argument.asInt64());
}

} // namespace

std::string formatValues(std::string_view pattern, const std::vector<Value>& arguments) {
    std::string result;
    auto next = arguments.begin();
    for (std::size_t percent; (percent = pattern.find('%')) != std::string_view::npos;) {
        result += pattern.substr(0, percent);
        pattern.remove_prefix(percent);
        if (const auto conversion = readConversion(pattern)) {
            if (next != arguments.end())
                result += convert(*conversion, *next++);
            pattern.remove_prefix(conversion->modifiers.size() + 1);
        } else {
            result += '%';
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result += pattern;
}

} // namespace qz
