#include "base/version.h"

#include "core/format.h"
#include "platform/files.h"

#include <charconv>

namespace qz {
namespace {

constexpr int kRevisionsInMinor = 100;
constexpr std::int64_t kMajorWeight = 1 << 24;
constexpr std::int64_t kMinorWeight = 1 << 16;
constexpr std::string_view kDigits = "0123456789";

bool takeNumber(std::string_view& text, int& number) {
    if (text.find_first_of(kDigits) != 0)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc() && number < kMajorWeight;
}

bool takeSeparator(std::string_view& text) {
    if (text.empty())
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

CVersion CVersion::parse(std::string_view text) {
    for (std::size_t start = text.find_first_of(kDigits); start != std::string_view::npos;
         start = text.find_first_of(kDigits, text.find_first_not_of(kDigits, start))) {
        std::string_view rest = text.substr(start);
        CVersion version;
        if (takeNumber(rest, version.major) && takeSeparator(rest) &&
            takeNumber(rest, version.minor) && takeSeparator(rest) && takeNumber(rest, version.rev))
            return version;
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
