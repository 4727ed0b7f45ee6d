#pragma once

#include "core/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz::algo {

/// A deep copy in which a table that is reached twice is copied once.
Value copyTable(const Value& src);
/// Makes `dest` such a copy of `src`. Nested tables of `dest` are refilled, not replaced.
void overwriteTable(const Value& dest, const Value& src);
/// Whether both are tables with equal contents.
bool isSameTable(const Value& t1, const Value& t2);

/// The entry of the innermost table that holds `value`, searching nested tables depth first.
std::optional<Value::Entry> testTableValue(const Value& table, const Value& value);

/// All four bounds are included.
bool ptInRect(double x, double y, double left, double top, double right, double bottom);
double limit(double value, std::optional<double> min, std::optional<double> max);
bool isIntNumber(double value);

struct Point {
    double x = 0;
    double y = 0;
};

double distanceSq(double sx, double sy, double dx, double dy);
double distance(double sx, double sy, double dx, double dy);
/// The direction from s to d, in degrees from 0 up to 360, anticlockwise from the x axis.
double calcAngle(double sx, double sy, double dx, double dy);
/// As calcAngle, but `curAngle` when the points coincide.
double angle(double sx, double sy, double dx, double dy, double curAngle = 0);
/// The point `length` beyond s, on the line from t through s.
Point calcDistancePos(double sx, double sy, double tx, double ty, double length);

std::int64_t string2Version(std::string_view text);
std::string version2String(std::int64_t version);

/// `count` distinct numbers from `first` to `last`; nothing when the range is too small.
std::optional<std::vector<int>> genRandoms(int first, int last, int count);

} // namespace qz::algo
