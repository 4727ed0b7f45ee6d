#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Reading the builder's line-based source files.
namespace qz::assets {

using Words = std::vector<std::string>;
using Variables = std::map<std::string, std::string, std::less<>>;

/// A fault in a source file. The text gains places as it travels outwards.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `action`, and puts `place` ("file:line") before the text of any exception.
template <class Action>
auto at(const std::string& place, Action&& action) {
    try {
        return action();
    } catch (const std::exception& error) {
        throw Error(place + ": " + error.what());
    }
}

struct Line {
    std::string place;
    std::size_t indent = 0;
    std::string text;
};

/// The trimmed lines of a file, with continuations joined, less blank and comment lines.
std::vector<Line> splitLines(std::string_view text, const std::string& fileName);

/// Splits at blanks outside quotes and braces, drops the quotes, and stops at a lone "#".
Words splitWords(std::string_view text);
Words split(std::string_view text, char separator);
std::string join(const Words& words, std::string_view separator);
std::string_view trim(std::string_view text);
void replaceAll(std::string& text, std::string_view from, std::string_view to);

std::optional<double> parseNumber(std::string_view text);
double toNumber(std::string_view text);
std::string toText(double number);

struct Pair {
    double x = 0;
    double y = 0;
};

/// Reads "3,4", or "3x4" with the separator 'x'.
Pair toPair(std::string_view text, char separator = ',');

/// The `key=value` words of a line. Each is taken by whoever understands it.
class Options {
public:
    Options() = default;
    Options(const Words& words, std::size_t first);

    std::optional<std::string> take(std::string_view key);
    double takeNumber(std::string_view key, double fallback);
    /// Throws when one is left.
    void expectAllTaken() const;
    const Variables& values() const { return mValues; }

private:
    Variables mValues;
};

std::string readFile(const std::filesystem::path& path);
/// Creates the folders, and replaces the file in one step.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// The files under `folder` relative to it, sorted; none when it is missing.
Words listFiles(const std::filesystem::path& folder);
/// 32 hexadecimal digits.
std::string fingerprint(std::string_view bytes);

} // namespace qz::assets
