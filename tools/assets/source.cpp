/*
 * Supplies the text parsing, number, file and hashing helpers that the asset code builds on.
 * Source text goes through splitLines() into placed lines, through splitWords() into words, and
 * through Options into key=value pairs that are taken one at a time. Bad input is reported by
 * throwing Error, except in parseNumber(), which returns nothing.
 */
#include "assets/source.h"

#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

namespace qz::assets {

namespace fs = std::filesystem;

std::vector<Line> splitLines(std::string_view text, const std::string& fileName) {
    std::vector<Line> lines;
    bool continued = false;
    int number = 0;
    for (const std::string& raw : split(text, '\n')) {
        ++number;
        const std::string_view content = trim(raw);
        // Blank and comment lines are skipped without touching `continued`, so they may stand
        // between the parts of a continued line.
        if (content.empty() || content.front() == '#')
            continue;
        // A continued line keeps the place and the indent of its first part. The indent counts
        // characters, so a tab counts as one.
        if (!continued)
            lines.push_back(
                {fileName + ":" + std::to_string(number), raw.find_first_not_of(" \t"), ""});
        continued = content.back() == '\\';
        lines.back().text += content;
        // The backslash becomes a space, so that the words on either side of the break stay apart.
        if (continued)
            lines.back().text.back() = ' ';
    }
    return lines;
}

Words splitWords(std::string_view text) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    int braces = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' && !quoted && braces == 0) {
            inWord = false;
            continue;
        }
        // A "#" opens a comment only at the start of a word and before a space or the end, so a
        // colour like "#ff0000" remains a word.
        if (!inWord && c == '#' && (i + 1 == text.size() || text[i + 1] == ' '))
            break;
        if (!inWord)
            words.emplace_back();
        // Set before the quote is handled, so that "" yields an empty word. Quotes are dropped
        // from the word, while braces stay in it.
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c == '{')
            ++braces;
        // A closing brace with no open one is kept as plain text.
        if (!quoted && c == '}' && braces > 0)
            --braces;
        words.back() += c;
    }
    if (quoted || braces > 0)
        throw Error(quoted ? "a quote is not closed" : "a brace is not closed");
    return words;
}

Words split(std::string_view text, char separator) {
    Words parts;
    // There is always one part more than there are separators: "a,,b" gives three, the middle one
    // empty, and empty text gives one empty part. Callers rely on this when they read the first
    // part unchecked.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const Words& words, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text.append(i == 0 ? "" : separator).append(words[i]);
    return text;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends. `from` must
    // not be empty, since that would match at every position for ever.
    for (auto i = text.find(from); i != text.npos; i = text.find(from, i + to.size()))
        text.replace(i, from.size(), to);
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must fill the whole text, so "3px", " 3" and an empty text are refused, as are
    // infinities.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double toNumber(std::string_view text) {
    if (const auto number = parseNumber(text))
        return *number;
    throw Error("'" + std::string(text) + "' is not a number");
}

std::string toText(double number) {
    constexpr double kPrecision = 1e4;
    std::array<char, 32> digits{};
    // Four decimals hide the noise of binary fractions: 0.1 + 0.2 comes out as "0.3", and 2.0 as
    // "2".
    const double rounded = std::round(number * kPrecision) / kPrecision + 0.0; // never "-0"
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), rounded,
                                      std::chars_format::fixed);
    // Fixed notation never uses an exponent, so a very large number overflows the 32 characters
    // and ends here as well.
    if (!std::isfinite(rounded) || result.ec != std::errc())
        throw Error("a number is out of range");
    return {digits.data(), result.ptr};
}

Pair toPair(std::string_view text, char separator) {
    const Words parts = split(text, separator);
    if (parts.size() != 2)
        throw Error("'" + std::string(text) + "' is not of the form 3" + separator + "4");
    return {toNumber(parts[0]), toNumber(parts[1])};
}

Options::Options(const Words& words, std::size_t first) {
    for (std::size_t i = first; i < words.size(); ++i) {
        // The split is at the first "=", so a value may itself contain one.
        const auto equals = words[i].find('=');
        if (equals == std::string::npos)
            throw Error("expected key=value, found '" + words[i] + "'");
        if (!mValues.emplace(words[i].substr(0, equals), words[i].substr(equals + 1)).second)
            throw Error("'" + words[i].substr(0, equals) + "' is given twice");
    }
}

std::optional<std::string> Options::take(std::string_view key) {
    const auto found = mValues.find(key);
    if (found == mValues.end())
        return std::nullopt;
    // Taking removes the entry, which is how expectAllTaken() can tell what nobody asked for. A
    // second take of the same key finds nothing.
    return std::move(mValues.extract(found).mapped());
}

double Options::takeNumber(std::string_view key, double fallback) {
    const auto text = take(key);
    return text ? toNumber(*text) : fallback;
}

void Options::expectAllTaken() const {
    if (!mValues.empty())
        throw Error("unknown parameter '" + mValues.begin()->first + "'");
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("cannot read " + path.string());
    std::string bytes(fs::file_size(path), '\0');
    // Reading fewer bytes than the size promised sets the stream's fail state, so a file that
    // shrinks meanwhile is an error and not a padded string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw Error("cannot read " + path.string());
    return bytes;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one file system and readers
    // never meet a half-written file. The thread id keeps threads that write the same path off
    // each other's draft.
    const fs::path draft = path.string() + "." + std::to_string(gettid()) + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the check must come after it to notice a full disk.
    file.close();
    if (!file)
        throw Error("cannot write " + path.string());
    fs::rename(draft, path);
}

Words listFiles(const fs::path& folder) {
    Words names;
    // A folder that does not exist counts as empty, which makes the source folders optional.
    if (!fs::is_directory(folder))
        return names;
    // Joining with "" adds the final separator, so the cut leaves a relative name:
    // "src/tables/a/b.csv" loses 11 characters and becomes "a/b.csv".
    const std::size_t prefix = (folder / "").string().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            names.push_back(entry.path().generic_string().substr(prefix));
    // Directory iteration has no fixed order; sorting gives every run the same one.
    std::sort(names.begin(), names.end());
    return names;
}

std::string fingerprint(std::string_view bytes) {
    // The static runs the start-up once, even with several threads. sodium_init() returns 1 when
    // the library is already running, so only negative values are failures.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Error("cannot start libsodium");
    std::array<unsigned char, 16> hash{};
    crypto_generichash(hash.data(), hash.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                       0);
    // Sixteen bytes make 32 hex digits, and sodium_bin2hex() adds a terminating zero.
    std::array<char, 33> digits{};
    return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

} // namespace qz::assets
