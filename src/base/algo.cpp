/*
 * Gathers stateless helpers for script values, plane geometry, version numbers and random draws.
 * The table copies share one recursive walk, fill(), whose map from source to destination tables
 * lasts for a single call.
 */
#include "base/algo.h"

#include "base/log.h"
#include "base/version.h"
#include "platform/random.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace qz::algo {
namespace {

/// The destination table of each source table met so far.
using Copies = std::map<const void*, Value>;

// The pair is noted before the descent, so a table that contains itself finds its own copy instead
// of recursing forever.
void fill(const Value& dest, const Value& src, Copies& copies) {
    copies.emplace(src.identity(), dest);
    for (const Value& key : dest.keys()) {
        if (!src.has(key))
            dest.erase(key);
    }
    for (const auto& [key, value] : src.entries()) {
        if (!value.isTable()) {
            dest.set(key, value);
        } else if (const auto known = copies.find(value.identity()); known != copies.end()) {
            // Keeps sharing intact: if `a` and `b` of the source are one table, they become one
            // table in `dest` too, even if `dest` held two.
            dest.set(key, known->second);
        } else {
            const Value nested = dest[key].isTable() ? dest[key] : Value::table();
            fill(nested, value, copies);
            dest.set(key, nested);
        }
    }
}

} // namespace

Value copyTable(const Value& src) {
    Value copy = Value::table();
    overwriteTable(copy, src);
    return copy;
}

void overwriteTable(const Value& dest, const Value& src) {
    Copies copies;
    fill(dest, src, copies);
}

bool isSameTable(const Value& t1, const Value& t2) {
    return t1.isTable() && t1 == t2;
}

// The key returned belongs to the table that directly holds the value: searching {a = {b = 5}} for
// 5 gives b, not a. Tables match by identity, other values by equality.
std::optional<Value::Entry> testTableValue(const Value& table, const Value& value) {
    for (const Value::Entry& entry : table.entries()) {
        if (value.isTable() ? entry.second.sameTable(value) : entry.second == value)
            return entry;
        if (auto nested = testTableValue(entry.second, value))
            return nested;
    }
    return std::nullopt;
}

bool ptInRect(double x, double y, double left, double top, double right, double bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

// The lower bound is tested first, so with crossed bounds 10 and 3 a value of 5 gives 10, while 12
// gives 3.
double limit(double value, std::optional<double> min, std::optional<double> max) {
    if (min && value < *min)
        return *min;
    return max && value > *max ? *max : value;
}

bool isIntNumber(double value) {
    return std::floor(value) == value;
}

double distanceSq(double sx, double sy, double dx, double dy) {
    return (dx - sx) * (dx - sx) + (dy - sy) * (dy - sy);
}

double distance(double sx, double sy, double dx, double dy) {
    return std::sqrt(distanceSq(sx, sy, dx, dy));
}

// atan2 yields negative degrees below the x axis; from (0, 0) to (0, -1) it gives -90, returned as
// 270.
double calcAngle(double sx, double sy, double dx, double dy) {
    const double degrees = std::atan2(dy - sy, dx - sx) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

double angle(double sx, double sy, double dx, double dy, double curAngle) {
    return sx == dx && sy == dy ? curAngle : calcAngle(sx, sy, dx, dy);
}

// With s at (3, 0), t at (0, 0) and length 2 the result is (5, 0). Coinciding points give no
// direction, so s itself is returned rather than dividing by zero.
Point calcDistancePos(double sx, double sy, double tx, double ty, double length) {
    const double apart = distance(sx, sy, tx, ty);
    if (apart == 0)
        return {sx, sy};
    return {sx + (sx - tx) / apart * length, sy + (sy - ty) / apart * length};
}

std::int64_t string2Version(std::string_view text) {
    return CVersion::parse(text).toNumber();
}

// The major number sits above bit 24, the minor in 8 bits and the last in 16: 16908291 reads as
// 1.2.3.
std::string version2String(std::int64_t version) {
    return format("%d.%d.%d", version >> 24, (version >> 16) & 0xFF, version & 0xFFFF);
}

std::optional<std::vector<int>> genRandoms(int first, int last, int count) {
    // Without this check the loop below would never end. The range is widened to 64 bits so that
    // its size can't overflow; a count of zero or less yields an empty list.
    if (count > 0 && std::int64_t{last} - first + 1 < count) {
        log::error("调用genRandoms出错，随机个数小于可选范围");
        return std::nullopt;
    }
    std::vector<int> drawn;
    std::set<int> seen;
    while (std::ssize(drawn) < count) {
        const int number = platform::random::between(first, last);
        if (seen.insert(number).second)
            drawn.push_back(number);
    }
    return drawn;
}

} // namespace qz::algo
