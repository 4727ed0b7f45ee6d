/*
 * Turns values into MessagePack bytes and back. Encoding walks the value recursively and writes
 * into a buffer. Decoding lets the msgpack parser drive a Builder, which keeps a stack of the
 * tables still being read and ends with the finished value. Both directions allow the same depth
 * of nesting.
 */
#include "core/value_codec.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#define MSGPACK_NO_BOOST
#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>
#include <msgpack/unpack.hpp>

namespace qz {
namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// This is 2^53. Up to here a double holds each whole number exactly; beyond it there are gaps.
constexpr double kLargestExactInteger = 9007199254740992.0;

/// 2^64, as a decoded uint64 may become. The packer would make it an integer, which overflows.
constexpr double kBeyondUnsigned = 18446744073709551616.0;

// Writes the marker 0xcb and then the number's eight bytes, highest first, with shifts from 56
// down to 0. pack_bin_body() appends them as they are, without a header.
void packFloat64(Packer& out, double number) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    std::array<char, 9> bytes{static_cast<char>(0xcb)};
    for (std::size_t index = 1; index < bytes.size(); ++index)
        bytes[index] = static_cast<char>(bits >> (64 - 8 * index));
    out.pack_bin_body(bytes.data(), bytes.size());
}

// 3.0 goes out as the integer 3 and 0.5 as a float. Infinity and NaN fail both tests and reach
// pack_double().
void packNumber(Packer& out, double number) {
    if (std::abs(number) <= kLargestExactInteger && number == std::floor(number))
        out.pack_int64(static_cast<std::int64_t>(number));
    else if (number == kBeyondUnsigned)
        packFloat64(out, number);
    else
        out.pack_double(number);
}

void pack(Packer& out, const Value& value, int depth) {
    switch (value.type()) {
    case Value::Type::Nil:
        out.pack_nil();
        break;
    case Value::Type::Boolean:
        value.asBool() ? out.pack_true() : out.pack_false();
        break;
    case Value::Type::Number:
        packNumber(out, value.asNumber());
        break;
    case Value::Type::String: {
        const std::string text = value.asString();
        out.pack_str(text.size()).pack_str_body(text.data(), text.size());
        break;
    }
    case Value::Type::Table:
        // The outermost table has depth 0, so 32 nested tables pass. The check also ends the
        // recursion on a table that holds itself.
        if (depth >= kMaxValueDepth)
            throw std::length_error("table is nested too deeply to be serialised");
        // The header announces the number of pairs, so it must agree with what entries() yields.
        out.pack_map(value.size());
        for (const auto& [key, field] : value.entries()) {
            pack(out, key, depth + 1);
            pack(out, field, depth + 1);
        }
        break;
    }
}

/// Builds the value as the parser meets it, so a declared length never reserves any memory.
class Builder : public msgpack::null_visitor {
public:
    Value result() const { return mLast; }

    bool visit_nil() { return got({}); }
    bool visit_boolean(bool boolean) { return got(boolean); }
    bool visit_positive_integer(std::uint64_t number) { return got(number); }
    bool visit_negative_integer(std::int64_t number) { return got(number); }
    bool visit_float32(float number) { return got(number); }
    bool visit_float64(double number) { return got(number); }
    bool visit_str(const char* data, std::uint32_t size) {
        return got(std::string_view(data, size));
    }
    bool visit_bin(const char* data, std::uint32_t size) { return visit_str(data, size); }
    // False stops the parser, so a single extension value makes the whole input undecodable.
    bool visit_ext(const char*, std::uint32_t) { return false; }

    bool start_array(std::uint32_t) { return open(); }
    bool end_array_item() {
        // The key starts as nil, which asNumber() reads as 0, so the first item gets 1. A nil item
        // leaves a gap, because set() stores no nil.
        mOpen.back().key = mOpen.back().key.asNumber() + 1;
        return end_map_value();
    }
    bool end_array() { return close(); }

    bool start_map(std::uint32_t) { return open(); }
    bool end_map_key() {
        // The key is put aside because the field's value will overwrite mLast. Keys that set()
        // would throw for are refused here, which ends the parse.
        mOpen.back().key = mLast;
        return mLast.isString() || (mLast.isNumber() && !std::isnan(mLast.asNumber()));
    }
    bool end_map_value() {
        mOpen.back().table.set(mOpen.back().key, mLast);
        return true;
    }
    bool end_map() { return close(); }

private:
    struct OpenTable {
        Value table = Value::table();
        Value key;
    };

    bool got(Value value) {
        mLast = std::move(value);
        return true;
    }
    bool open() {
        mOpen.emplace_back();
        // Counted after the push, so the 33rd open table is refused, in step with pack().
        return mOpen.size() <= kMaxValueDepth;
    }
    bool close() {
        // The closed table becomes the latest value, so the table around it takes it in like any
        // other field.
        mLast = mOpen.back().table;
        mOpen.pop_back();
        return true;
    }

    std::vector<OpenTable> mOpen;
    Value mLast;
};

} // namespace

std::string encodeValue(const Value& value) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    pack(packer, value, 0);
    return {buffer.data(), buffer.size()};
}

std::optional<Value> decodeValue(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxEncodedValueBytes)
        return std::nullopt;
    Builder builder;
    std::size_t used = 0;
    if (!msgpack::parse(bytes.data(), bytes.size(), used, builder) || used != bytes.size())
        return std::nullopt;
    return builder.result();
}

} // namespace qz
