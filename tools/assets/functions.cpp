/*
 * Carries out the functions that an expression may call and supplies the random numbers behind
 * them. callFunction looks a name up in one constant table, checks the number of arguments and
 * passes them on as texts; the entries turn them into numbers, colours or lists and hand back a
 * text again. The calls share state through the Scope alone: rand advances its randomState, so the
 * order of calls decides which numbers come out.
 */
#include "assets/expression.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace qz::assets {

namespace {

// The entries read a[0], a[1] and so on unchecked, so arity must cover the highest index that call
// uses.
struct Function {
    std::size_t arity;
    std::function<std::string(const Words&, Scope&)> call;
};

Function numeric(double (*function)(double)) {
    return {1, [=](const Words& a, Scope&) { return toText(function(toNumber(a[0]))); }};
}

Function numeric(double (*function)(double, double)) {
    return {2, [=](const Words& a, Scope&) {
                return toText(function(toNumber(a[0]), toNumber(a[1])));
            }};
}

Function textual(std::size_t arity, std::string (*function)(const Words&)) {
    return {arity, [=](const Words& a, Scope&) { return function(a); }};
}

Function shadeOf(Shade shade) {
    return {1, [=](const Words& a, Scope& scope) { return scope.palette.shade(a[0], shade); }};
}

// Splits UTF-8 text into whole characters: a byte of the form 10xxxxxx joins the character before
// it. A stray one at the start opens an element of its own, since back() needs a non-empty list.
Words characters(const std::string& text) {
    Words result;
    for (const char byte : text) {
        const bool continues = (byte & 0xc0) == 0x80 && !result.empty();
        if (!continues)
            result.emplace_back();
        result.back() += byte;
    }
    return result;
}

// Indices count from 0 and wrap both ways. Among five items, -1 gives (-1 % 5 + 5) % 5 = 4, the
// last one, and 6.7 is floored to 6 and gives item 1. An empty list yields an empty text, which
// also avoids a modulo by zero.
std::string pickWrapping(const Words& list, double index) {
    if (list.empty())
        return {};
    const auto count = static_cast<long>(list.size());
    return list[static_cast<std::size_t>((std::lround(std::floor(index)) % count + count) % count)];
}

/// A generous guess of a text's width in ems, enough to size its image.
std::string ems(const Words& a) {
    double width = 0;
    for (const std::string& character : characters(a[0])) {
        const bool capital = character[0] >= 'A' && character[0] <= 'Z';
        width += character.size() > 1 ? 1.0 : capital ? 0.74 : 0.6;
    }
    return toText(width);
}

std::string pad(const Words& a) {
    const auto digits = static_cast<std::size_t>(std::max(0.0, toNumber(a[1])));
    // Subtracting at most digits keeps the unsigned count from wrapping below zero: "7" padded to
    // 3 becomes "007", while "1234" stays whole.
    return std::string(digits - std::min(digits, a[0].size()), '0') + a[0];
}

std::string escapeXml(const Words& a) {
    std::string text = a[0];
    // The ampersand must go first, or those that the next two lines add would be escaped again.
    replaceAll(text, "&", "&amp;");
    replaceAll(text, "<", "&lt;");
    replaceAll(text, "\"", "&quot;");
    return text;
}

// Counts from 1, so 1 is white, 5 is gold and 6 wraps round to white.
std::string qualityColor(const Words& a) {
    return pickWrapping({"white", "green", "blue", "purple", "gold"}, toNumber(a[0]) - 1);
}

std::string pick(const Words& a) {
    return pickWrapping(split(a[0], ','), toNumber(a[1]));
}

std::string character(const Words& a) {
    return pickWrapping(characters(a[0]), toNumber(a[1]));
}

std::string countItems(const Words& a) {
    return std::to_string(split(a[0], ',').size());
}

std::string length(const Words& a) {
    return std::to_string(characters(a[0]).size());
}

// Steps the scope's generator once per call, so an extra rand shifts the numbers of those
// evaluated after it. When the generator gives 0.25, rand of 10 and 20 is 12.5.
std::string randomBetween(const Words& a, Scope& scope) {
    return toText(std::lerp(toNumber(a[0]), toNumber(a[1]), nextRandom(scope.randomState)));
}

std::string mix(const Words& a, Scope& scope) {
    return mixColors(scope.palette.shade(a[0], Shade::Main), scope.palette.shade(a[1], Shade::Main),
                     toNumber(a[2]));
}

constexpr double kDegree = std::numbers::pi / 180;

// Angles are in degrees, and atan takes y before x: atan of 1 and 1 is 45.
const std::map<std::string_view, Function> kFunctions = {
    {"min", numeric([](double a, double b) { return std::min(a, b); })},
    {"max", numeric([](double a, double b) { return std::max(a, b); })},
    {"pow", numeric([](double a, double b) { return std::pow(a, b); })},
    {"atan", numeric([](double y, double x) { return std::atan2(y, x) / kDegree; })},
    {"abs", numeric([](double a) { return std::abs(a); })},
    {"floor", numeric([](double a) { return std::floor(a); })},
    {"round", numeric([](double a) { return std::round(a); })},
    {"sqrt", numeric([](double a) { return std::sqrt(a); })},
    {"sin", numeric([](double a) { return std::sin(a * kDegree); })},
    {"cos", numeric([](double a) { return std::cos(a * kDegree); })},
    {"rand", {2, randomBetween}},
    {"light", shadeOf(Shade::Light)},
    {"main", shadeOf(Shade::Main)},
    {"dark", shadeOf(Shade::Dark)},
    {"edge", shadeOf(Shade::Edge)},
    {"mix", {3, mix}},
    {"quality", textual(1, qualityColor)},
    {"pick", textual(2, pick)},
    {"count", textual(1, countItems)},
    {"len", textual(1, length)},
    {"char", textual(2, character)},
    {"ems", textual(1, ems)},
    {"pad", textual(2, pad)},
    {"width", textual(1, [](const Words& a) { return toText(toPair(a[0], 'x').x); })},
    {"height", textual(1, [](const Words& a) { return toText(toPair(a[0], 'x').y); })},
    {"lookup", {1, [](const Words& a, Scope& scope) { return evaluate(a[0], scope); }}},
    {"xml", textual(1, escapeXml)},
    {"icon", {1, [](const Words& a, Scope& scope) { return scope.icons.shapes(a[0]); }}},
};

} // namespace

std::string callFunction(std::string_view name, const Words& arguments, Scope& scope) {
    const auto found = kFunctions.find(name);
    if (found == kFunctions.end())
        throw Error("unknown function '" + std::string(name) + "'");
    if (arguments.size() != found->second.arity)
        throw Error(std::string(name) + " takes " + std::to_string(found->second.arity) +
                    " arguments");
    return found->second.call(arguments, scope);
}

double nextRandom(std::uint32_t& state) {
    // A counter and a bit mixer, so that neighbouring seeds give unrelated runs.
    std::uint32_t bits = state += 0x9e3779b9U;
    bits = (bits ^ (bits >> 16)) * 0x85ebca6bU;
    bits = (bits ^ (bits >> 13)) * 0xc2b2ae35U;
    // The largest 32-bit value divided by 2^32 stays below 1, and the double divisor avoids an
    // integer division, which would give 0.
    return (bits ^ (bits >> 16)) / 4294967296.0;
}

} // namespace qz::assets
