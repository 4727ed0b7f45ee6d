#include "base/version.h"

#include "core/format.h"
#include "platform/files.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

namespace qz {
namespace {

constexpr int kRevisionsInMinor = 100;
constexpr std::int64_t kMajorWeight = 1 << 24;
constexpr std::int64_t kMinorWeight = 1 << 16;

/// How many digits begin the text at each place, the place past its end included.
std::vector<std::size_t> digitRuns(std::string_view text) {
    std::vector<std::size_t> runs(text.size() + 1, 0);
    for (std::size_t at = text.size(); at-- > 0;)
        runs[at] = std::isdigit(static_cast<unsigned char>(text[at])) ? runs[at + 1] + 1 : 0;
    return runs;
}

/// The length of the minor number, and where the revision begins.
struct Split {
    std::size_t minor = 0;
    std::size_t rev = 0;
};

/// With the minor number at `at`: the longest one that leaves a character and a revision after it.
std::optional<Split> splitRest(const std::vector<std::size_t>& runs, std::size_t at) {
    const std::size_t size = runs.size() - 1;
    for (std::size_t length = runs[at]; length > 0; --length) {
        const std::size_t rev = at + length + 1;
        if (rev < size && runs[rev] > 0)
            return Split{length, rev};
    }
    return std::nullopt;
}

std::optional<int> number(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || value >= kMajorWeight)
        return std::nullopt;
    return value;
}

} // namespace

// Each number is as long as it can be while the rest still matches, as a pattern search would
// have it: "12345" is 1.3.5. A match that begins inside a run of digits could begin at the start
// of that run, so only those are tried.
CVersion CVersion::parse(std::string_view text) {
    const std::vector<std::size_t> runs = digitRuns(text);
    for (std::size_t start = 0; start < text.size(); ++start) {
        if (runs[start] == 0 || (start > 0 && runs[start - 1] > 0))
            continue;
        for (std::size_t length = runs[start]; length > 0; --length) {
            const std::size_t minor = start + length + 1;
            if (minor >= text.size())
                continue;
            const std::optional<Split> rest = splitRest(runs, minor);
            if (!rest)
                continue;
            const auto major = number(text.substr(start, length));
            const auto middle = number(text.substr(minor, rest->minor));
            const auto rev = number(text.substr(rest->rev, runs[rest->rev]));
            if (!major || !middle || !rev)
                return {};
            return {*major, *middle, *rev};
        }
    }
    return {};
}

std::string CVersion::toString() const {
    return format("%d.%d.%d", major, minor, rev);
}

std::int64_t CVersion::toNumber() const {
    return major * kMajorWeight + minor * kMinorWeight + rev;
}

CVersion CVersion::nextVersion(bool reInstall) const {
    if (reInstall)
        return {major + 1, 0, 0};
    if (rev + 1 >= kRevisionsInMinor)
        return {major, minor + 1, 0};
    return {major, minor, rev + 1};
}

CVersion version::current() {
    const CVersion patched = CVersion::parse(platform::files::readAsset(kAssetPath).value_or(""));
    return patched == CVersion{} ? kShipped : patched;
}

} // namespace qz
