#include "base/algo.h"
#include "base/collectgar.h"
#include "base/data_mgr.h"
#include "base/dumper.h"
#include "base/id_generator.h"
#include "base/import.h"
#include "base/stream.h"
#include "base/util.h"
#include "base/version.h"
#include "support/log_capture.h"
#include "support/print_value.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace qz {
namespace {

TEST(DataMgr, RecordsAreSharedUntilTheyAreReplaced) {
    const Value held = data_mgr::get("player_infor");
    held.set("lv", 3);
    EXPECT_EQ(data_mgr::get("player_infor", Value::table({{"lv", 9}}))["lv"], Value(3));
    EXPECT_EQ(data_mgr::set("player_infor", false), Value::table());
    EXPECT_EQ(held["lv"], Value(3));
    EXPECT_EQ(data_mgr::set("mySelectTeammate", 0), Value(0));
    data_mgr::clear();
    EXPECT_EQ(data_mgr::get("mySelectTeammate", 5), Value(5));
    dropModules();
}

TEST(Algo, CopiesKeepSharedStructureAndOverwritingKeepsNestedTables) {
    const Value shared = Value::table({{"hp", 1}});
    const Value source = Value::table({{"a", shared}, {"b", shared}, {"off", false}});
    source.set("self", source);
    const Value copy = algo::copyTable(source);
    EXPECT_TRUE(copy["a"].sameTable(copy["b"]));
    EXPECT_FALSE(copy["a"].sameTable(shared));
    EXPECT_TRUE(copy["self"].sameTable(copy));
    source.erase("self");
    copy.erase("self");

    const Value nested = Value::table({{"stale", 2}});
    const Value dest = Value::table({{"a", nested}, {"gone", 1}});
    algo::overwriteTable(dest, source);
    EXPECT_TRUE(algo::isSameTable(dest, source));
    EXPECT_EQ(nested, shared);
    EXPECT_FALSE(algo::isSameTable(Value::list({1}), Value::list({"1"})));
}

TEST(Algo, GenRandomsDrawsDistinctNumbersOrRefuses) {
    const test::LogCapture log;
    EXPECT_THAT(*algo::genRandoms(3, 6, 4), testing::UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_EQ(algo::genRandoms(3, 6, 5), std::nullopt);
    EXPECT_EQ(log.errors("genRandoms"), 1);
}

TEST(Version, ParsesComparesAndSteps) {
    EXPECT_EQ(CVersion::parse("v7 is 18.0.99\n").nextVersion().toString(), "18.1.0");
    EXPECT_EQ(CVersion::parse("18.3.5").nextVersion(true).toString(), "19.0.0");
    EXPECT_LT(CVersion::parse("18.2.9"), CVersion::parse("18.10.0"));
    for (const char* text : {"", "18.1", "1.2.99999999999"})
        EXPECT_EQ(CVersion::parse(text), CVersion{}) << text;
    EXPECT_EQ(algo::version2String(algo::string2Version("18.2.300")), "18.2.300");
}

TEST(Collectgar, WorksHardNearThePeakAndGentlyNearTheFloor) {
    double heap = 0;
    std::vector<int> steps;
    collectgar::setCollector({[&] { return heap; }, [&](int work) { steps.push_back(work); }});
    for (const double size : {50'000, 90'000, 70'000, 55'000, 70'000}) {
        heap = size;
        collectgar::memCollectGarbage({});
    }
    collectgar::memCollectGarbage({.allow_step = false});
    EXPECT_EQ(steps, (std::vector{200, 1000, 1000, 200, 200}));
    dropModules();
}

TEST(Dumper, WritesSortedKeysAndEachTableOnce) {
    const Value shared = Value::list({true});
    // Sorted as written: Z before [, and [ before lower case.
    const Value data = Value::table({{"b", shared},
                                     {"c", shared},
                                     {"a b", "it's"},
                                     {10, "x\r\ny"},
                                     {9, Value::table()},
                                     {"Z", 1}});
    EXPECT_EQ(dumper::dump(data), R"(return {
    Z = 1,
    ["a b"] = "it\'s",
    [10] = [[x
y]],
    [9] = {},
    b = {
        [1] = true,
    },
    c = "@reference",
}
)");
}

TEST(Streams, TextsCountFromOneAndFilesFromZero) {
    stream::CStringStream text("abcdef");
    text.write("XY");
    EXPECT_EQ(text.read(3), "XYc");
    EXPECT_EQ(text.seek(0, "set"), std::nullopt);
    text.seek(0, "end");
    EXPECT_EQ(text.read(9), "f");
    EXPECT_EQ(text.read(1), std::nullopt);

    const test::TempDir folder;
    stream::CFileStream file;
    ASSERT_TRUE(file.open(folder / "bytes", "wb"));
    file.write("abcdef");
    EXPECT_THROW(file.read(1), Error);
    ASSERT_TRUE(file.open(folder / "bytes"));
    EXPECT_EQ(file.length(), 6);
    EXPECT_EQ(file.seek(4, "set"), 4);
    EXPECT_EQ(file.read(9), "ef");
    EXPECT_THROW(file.write("x"), Error);
}

TEST(SmallHelpers, CountAndFold) {
    auto next = id_generator::create();
    EXPECT_EQ((std::vector{next(), next(), next(10), next()}),
              (std::vector<std::int64_t>{0, 1, 10, 11}));
    const auto add = [](const Value& sum, const Value& item) { return sum.asInt() + item.asInt(); };
    EXPECT_EQ(util::inject(Value::list({1, 2}), 4, add), Value(7));
    EXPECT_FALSE(util::is_include(Value::list({3}), "3"));
}

} // namespace
} // namespace qz
