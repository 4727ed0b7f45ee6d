/*
 * Checks Value and its conversions to bytes, JSON and formatted text, mostly at the edges:
 * sharing, absent keys, gaps, damaged input and odd patterns. Lists count from 1 throughout. Even
 * a const Value can be written through, since const covers the handle and not the table that its
 * aliases share.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/format.h"
#include "core/json.h"
#include "core/value_codec.h"
#include "support/print_value.h"

namespace qz {
namespace {

using namespace std::string_literals;

TEST(Value, TablesAreSharedUntilCloned) {
    const Value record = Value::table({{"bag", Value::list({7})}});
    const Value alias = record;
    const Value copy = record.clone();
    // The alias reaches the same inner list as record, so the 8 shows up in both. The clone has
    // copied the inner list too and keeps its 7 alone.
    alias["bag"].append(8);
    EXPECT_EQ(record["bag"], Value::list({7, 8}));
    EXPECT_EQ(copy["bag"], Value::list({7}));
}

TEST(Value, ReadsNeverFailAndKeepAbsentFalseAndZeroApart) {
    const Value record = Value::table({{"off", false}, {"zero", 0}, {"huge", 1e300}});
    EXPECT_TRUE(record["none"]["deeper"][1].isNil());
    EXPECT_TRUE(record.has("off"));
    EXPECT_FALSE(record["off"].truthy());
    EXPECT_TRUE(record["zero"].truthy());
    EXPECT_EQ(record["huge"].asInt(), INT_MAX);
    // Reading through a missing key gives nil, but writing into a number throws.
    EXPECT_THROW(record["zero"].set("x", 1), std::invalid_argument);
}

TEST(Value, SequencesShiftAndEndAtTheFirstGap) {
    const Value list = Value::list({"a", "b"});
    // The list is now front, a, b; taking out entry 2 moves b down to its place.
    list.insertAt(1, "front");
    EXPECT_EQ(list.removeAt(2), Value("a"));
    list.set(9, "apart");
    // Entry 9 is kept, but the length stops at 2 because 3 is missing.
    EXPECT_EQ(list.length(), 2);
    EXPECT_EQ(list.dump(), R"({1="front", 2="b", 9="apart"})");
}

TEST(ValueCodec, RoundTripKeepsKeyKindsCodesAndBytes) {
    // The number 1 and the text "1" must remain two keys. 4131360243 is above INT_MAX, and the
    // last value is 2 to the power of 64, one more than the largest uint64.
    const Value value = Value::table({{1, "number key"},
                                      {"1", "text key"},
                                      {"code", 4131360243U},
                                      {"bytes", "\0\xff"s},
                                      {"inner", Value::list({-0.25, false, Value::table()})},
                                      {"beyond uint64", 18446744073709551616.0}});
    EXPECT_EQ(decodeValue(encodeValue(value)), value);
    EXPECT_EQ(decodeValue("\x92\x07\x08"), Value::list({7, 8}));
}

TEST(ValueCodec, RefusesDamagedInput) {
    const std::string whole = encodeValue(Value::table({{"name", "月光"}, {"lv", 300}}));
    // Every shorter prefix has to be refused, the empty one included.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(decodeValue(whole.substr(0, size))) << size;
    // The first case is a whole value with one stray byte behind it; the last nests 100000 lists,
    // so the decoder must not recurse without a bound.
    for (const std::string& bytes : {whole + '\1', "\xdf\xff\xff\xff\xff"s, "\xdb\x7f\xff\xff\xff"s,
                                     "\x81\xc0\x01"s, "\xc1"s, std::string(100000, '\x91') + '\1'})
        EXPECT_FALSE(decodeValue(bytes)) << testing::PrintToString(bytes.substr(0, 8));
}

TEST(Json, ReadsArraysFromOneAndNamesThePlaceOfAnError) {
    const Value value = parseJson(R"({"at": [320, 0.5] /* centre */})", "a.json");
    EXPECT_EQ(value["at"][1], Value(320));
    EXPECT_EQ(toJson(value), R"({"at":[320,0.5]})");
    try {
        parseJson("{\n\"at\": ]", "a.json");
        // Reached only if parseJson did not throw.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("a.json"));
        EXPECT_NE(std::string(error.what()).find("line 2"), std::string::npos);
    }
}

TEST(Format, ToleratesAnyPatternAndArguments) {
    // 7.9 is cut to 7, not rounded. 3.25 lies exactly between two results and goes to the even
    // digit, 3.2.
    EXPECT_EQ(format("%02d:%-3s|%.1f%%|%x", 7.9, "a", 2.25f + 1, 255), "07:a  |3.2%|ff");
    EXPECT_EQ(format("%d %s %s", 4131360243U, 12.0, true), "4131360243 12 true");
    EXPECT_EQ(format("%d级%s", "十"), "十级");
    EXPECT_EQ(format("%n %999999d 50%", 1), "%n %999999d 50%");
    // Text that is put in is not searched for patterns again.
    EXPECT_EQ(format("%s", "%s%d"), "%s%d");
}

} // namespace
} // namespace qz
