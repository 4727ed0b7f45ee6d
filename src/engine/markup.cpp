/*
 * Turns markup such as "</{color:255,0,0;size:30}words/>" into runs of styled text. parseMarkup
 * walks the string once: takeSegment cuts a whole segment off its front, and whatever is not a
 * valid segment is gathered as plain text in the default style. A mistake in the markup is
 * therefore shown as written rather than reported. Segments do not nest, since the first "/>"
 * after the attributes ends the words.
 */
#include "core/strings.h"
#include "engine/text.h"

#include <utility>

namespace qz::engine {
namespace {

constexpr std::string_view kOpening = "</{";
constexpr std::string_view kClosing = "/>";
constexpr int kLargestFontSize = 200;

std::optional<int> parseInRange(std::string_view text, int least, int most) {
    const std::optional<double> number = core::parseNumber(core::trim(text));
    // The range is checked before the cast, so a huge number cannot overflow the int. A fraction
    // is cut off afterwards: 12.7 becomes 12, but 255.5 is already above a limit of 255.
    if (!number || *number < least || *number > most)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<Color> parseColor(std::string_view text) {
    const std::vector<std::string> parts = core::split(text, ",");
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    // The fourth channel is preset, so "255,128,0" gives an opaque colour.
    int channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> channel = parseInRange(parts[i], 0, 255);
        if (!channel)
            return std::nullopt;
        channels[i] = *channel;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

/// "type" and "font" change nothing: every run is text, and there is one typeface.
std::optional<TextStyle> applyAttributes(std::string_view attributes, TextStyle style) {
    for (const std::string& attribute : core::split(attributes, ";")) {
        const std::string_view pair = core::trim(attribute);
        // Empty pairs are skipped, which allows a semicolon after the last attribute. A pair
        // without a colon makes the whole segment invalid, even where its key would have been
        // ignored.
        if (pair.empty())
            continue;
        const std::size_t colon = pair.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = core::trim(pair.substr(0, colon));
        const std::string_view value = pair.substr(colon + 1);
        if (key == "color") {
            const std::optional<Color> color = parseColor(value);
            if (!color)
                return std::nullopt;
            style.color = *color;
        } else if (key == "size") {
            const std::optional<int> size = parseInRange(value, 1, kLargestFontSize);
            if (!size)
                return std::nullopt;
            style.size = static_cast<float>(*size);
        }
    }
    return style;
}

/// Reads the segment that `rest` starts with and moves past it.
std::optional<TextRun> takeSegment(std::string_view& rest, const TextStyle& defaults) {
    // An opening brace before the closing one means that this is no segment. In
    // "</{a</{size:30}b/>" the first "</{" fails here, and the caller reaches the second one
    // later.
    const std::size_t brace = rest.find_first_of("{}", kOpening.size());
    if (brace == std::string_view::npos || rest[brace] != '}')
        return std::nullopt;
    const std::size_t end = rest.find(kClosing, brace);
    const std::optional<TextStyle> style =
        applyAttributes(rest.substr(kOpening.size(), brace - kOpening.size()), defaults);
    if (end == std::string_view::npos || !style)
        return std::nullopt;
    // In "</{size:30}Hi/>" the brace is at 10 and the end at 13, so the words are the 2 characters
    // from 11 on, and 15 characters are removed. Until here rest is untouched, which lets the
    // caller treat a failed segment as plain text.
    TextRun run{std::string(rest.substr(brace + 1, end - brace - 1)), *style};
    rest.remove_prefix(end + kClosing.size());
    return run;
}

} // namespace

std::vector<TextRun> parseMarkup(std::string_view markup, const TextStyle& defaults) {
    std::vector<TextRun> runs;
    std::string plain;
    const auto endPlainRun = [&] {
        if (!plain.empty())
            runs.push_back({std::exchange(plain, {}), defaults});
    };
    while (!markup.empty()) {
        std::optional<TextRun> segment;
        if (markup.starts_with(kOpening))
            segment = takeSegment(markup, defaults);
        if (segment) {
            // Plain text gathered so far comes before the segment, so it has to become a run
            // first.
            endPlainRun();
            runs.push_back(std::move(*segment));
        } else {
            // Moving on by a single character ensures progress and still finds a segment that
            // starts inside a broken one.
            plain += markup.front();
            markup.remove_prefix(1);
        }
    }
    endPlainRun();
    return runs;
}

} // namespace qz::engine
