/*
 * Checks the small shared modules of the base folder: the record store, table copying, version
 * texts, garbage collection pacing, the dumper, streams and a few helpers. Most tests call a
 * module directly and compare its results or the errors that a log capture counted. For the
 * dumper, ScriptReader parses the written text back into a Value, so a round trip can be compared
 * with the data it began with. The tests of the record store and the collector change state that
 * outlives a call, and therefore end with dropModules().
 */
#include "base/algo.h"
#include "base/collectgar.h"
#include "base/data_mgr.h"
#include "base/dumper.h"
#include "base/id_generator.h"
#include "base/import.h"
#include "base/stream.h"
#include "base/util.h"
#include "base/version.h"
#include "core/format.h"
#include "platform/files.h"
#include "support/log_capture.h"
#include "support/print_value.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

namespace qz {
namespace {

TEST(DataMgr, RecordsAreSharedUntilTheyAreReplaced) {
    const Value held = data_mgr::get("player_infor");
    // A Value holding a table is a handle to it, so this write through a const handle also reaches
    // the stored record. The default with 9 in the next call is ignored because the record already
    // exists.
    held.set("lv", 3);
    EXPECT_EQ(data_mgr::get("player_infor", Value::table({{"lv", 9}}))["lv"], Value(3));
    // Setting false puts a new empty table in place of the record instead of emptying the old one,
    // which is why `held` still reads 3 afterwards.
    EXPECT_EQ(data_mgr::set("player_infor", false), Value::table());
    EXPECT_EQ(held["lv"], Value(3));
    // Zero counts as a real value here and is kept, unlike false above.
    EXPECT_EQ(data_mgr::set("mySelectTeammate", 0), Value(0));
    data_mgr::clear();
    EXPECT_EQ(data_mgr::get("mySelectTeammate", 5), Value(5));
    dropModules();
}

TEST(Algo, CopiesKeepSharedStructureAndOverwritingKeepsNestedTables) {
    const Value shared = Value::table({{"hp", 1}});
    const Value source = Value::table({{"a", shared}, {"b", shared}, {"off", false}});
    // The table now contains itself. A copy has to lead back to the copy, neither to the source
    // nor into endless recursion.
    source.set("self", source);
    const Value copy = algo::copyTable(source);
    EXPECT_TRUE(copy["a"].sameTable(copy["b"]));
    EXPECT_FALSE(copy["a"].sameTable(shared));
    EXPECT_TRUE(copy["self"].sameTable(copy));
    // Both cycles are cut so that the overwriting and the comparison below meet only tables of
    // finite depth.
    source.erase("self");
    copy.erase("self");

    // `nested` is held from outside to show that overwriting fills the table already under "a": it
    // loses "stale" and gains "hp". The key "gone", absent from the source, has to vanish from
    // `dest` as well.
    const Value nested = Value::table({{"stale", 2}});
    const Value dest = Value::table({{"a", nested}, {"gone", 1}});
    algo::overwriteTable(dest, source);
    EXPECT_TRUE(algo::isSameTable(dest, source));
    EXPECT_EQ(nested, shared);
    EXPECT_FALSE(algo::isSameTable(Value::list({1}), Value::list({"1"})));
}

TEST(Algo, GenRandomsDrawsDistinctNumbersOrRefuses) {
    const test::LogCapture log;
    // The range 3 to 6 includes both ends and has just four numbers, so drawing four must give all
    // of them in some order. Drawing five cannot be done without a repeat, which yields no result
    // and one logged error.
    EXPECT_THAT(*algo::genRandoms(3, 6, 4), testing::UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_EQ(algo::genRandoms(3, 6, 5), std::nullopt);
    EXPECT_EQ(log.errors("genRandoms"), 1);
}

TEST(Version, ParsesComparesAndSteps) {
    // The 7 is passed over because no second number follows one character after it. Stepping on
    // from 99 carries into the middle number: 18.0.99 becomes 18.1.0.
    EXPECT_EQ(CVersion::parse("v7 is 18.0.99\n").nextVersion().toString(), "18.1.0");
    EXPECT_EQ(CVersion::parse("18.3.5").nextVersion(true).toString(), "19.0.0");
    // Parts compare as numbers, 2 below 10; as texts, "18.10.0" would come first.
    EXPECT_LT(CVersion::parse("18.2.9"), CVersion::parse("18.10.0"));
    // Three numbers with one character between them take at least five characters. Texts without
    // such a match, or with a number as large as the eleven digits here, give the default version.
    for (const char* text : {"", "18.1", "1.2.99999999999", "1234", "x.1.2"})
        EXPECT_EQ(CVersion::parse(text), CVersion{}) << text;
    // Each number takes as many digits as leave a match for the rest.
    for (const auto& [text, version] : {std::pair("12345", "1.3.5"),
                                        {"1.2345", "1.23.5"},
                                        {"v 18.0.99-b7", "18.0.99"},
                                        {"a12.3x45", "12.3.45"},
                                        {"18\n0\n2", "18.0.2"},
                                        {"7.7 18.1.1", "7.7.18"}})
        EXPECT_EQ(CVersion::parse(text).toString(), version) << text;
    EXPECT_EQ(algo::version2String(algo::string2Version("18.2.300")), "18.2.300");
}

TEST(Collectgar, WorksHardNearThePeakAndGentlyNearTheFloor) {
    double heap = 0;
    std::vector<int> steps;
    collectgar::setCollector({[&] { return heap; }, [&](int work) { steps.push_back(work); }});
    // 70'000 comes twice and gets different work: 1000 after the peak of 90'000, but 200 after the
    // fall to 55'000. The pace thus depends on which end the heap was near last, not on its
    // present size alone.
    for (const double size : {50'000, 90'000, 70'000, 55'000, 70'000}) {
        heap = size;
        collectgar::memCollectGarbage({});
    }
    // With steps disallowed the collector is not called, so `steps` keeps its five entries.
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
    // Keys are ordered by their written form, not by value, so [10] precedes [9] because "1" sorts
    // before "9". The shared list is written out under b, the first key to reach it, and c gets
    // only a marker. The CR LF in the text comes out as a plain LF.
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

/// Reads script text by the rules of the script language, as far as the dumper uses it: a bare key
/// is a name that does not start with a digit and is no reserved word, a quoted text takes
/// backslash escapes and no line break, and a long bracket takes its text as it stands, less a
/// line break right after the opening, with each line break (LF, CR, CR LF or LF CR) read as LF.
class ScriptReader {
public:
    explicit ScriptReader(std::string text) : mText(std::move(text)) {}

    // Accepts exactly one value after "return". Space may follow it, but other text is an error,
    // so surplus output of the dumper cannot go unnoticed.
    Value readChunk() {
        expect("return");
        Value value = readValue();
        skipSpace();
        if (mAt != mText.size())
            fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(std::string_view what) const {
        throw std::runtime_error(format("%s at byte %d of:\n%s", what, mAt, mText));
    }
    void skipSpace() {
        while (mAt < mText.size() && std::isspace(static_cast<unsigned char>(mText[mAt])))
            ++mAt;
    }
    // Peeks at the next letter past any space without consuming it. At the end it gives '\0',
    // which matches no opening letter and so ends in a failure of the number or name reader.
    char next() {
        skipSpace();
        return mAt < mText.size() ? mText[mAt] : '\0';
    }
    // Moves past the word only on a match; otherwise just the space before it is skipped, so
    // callers can try one word after another.
    bool take(std::string_view word) {
        skipSpace();
        if (!std::string_view(mText).substr(mAt).starts_with(word))
            return false;
        mAt += word.size();
        return true;
    }
    void expect(std::string_view word) {
        if (!take(word))
            fail(format("no %s", word));
    }

    /// The count of "=" of a long bracket that opens here.
    std::optional<std::size_t> longBracketLevel() const {
        // For "[==[" at byte 0, `end` stops at 3 and the level is 3 - 0 - 1 = 2. A bracket
        // followed by anything but "=" signs and a second bracket, as in ["a b"], is no long
        // bracket.
        std::size_t end = mAt + 1;
        while (end < mText.size() && mText[end] == '=')
            ++end;
        if (mText[mAt] != '[' || end >= mText.size() || mText[end] != '[')
            return std::nullopt;
        return end - mAt - 1;
    }
    static bool isLineBreak(char letter) { return letter == '\n' || letter == '\r'; }
    /// Past one line break, of one or two characters.
    void skipLineBreak() {
        // Only two different break letters make a pair: CR LF is one break, LF LF is two.
        const char first = mText[mAt++];
        if (mAt < mText.size() && isLineBreak(mText[mAt]) && mText[mAt] != first)
            ++mAt;
    }
    std::string readLongBracket(std::size_t level) {
        mAt += level + 2;
        if (mAt < mText.size() && isLineBreak(mText[mAt]))
            skipLineBreak();
        // Only a closing bracket of the same level ends the text, so "]]" is plain content at
        // level 1.
        const std::string close = "]" + std::string(level, '=') + "]";
        std::string text;
        while (!std::string_view(mText).substr(mAt).starts_with(close)) {
            if (mAt >= mText.size())
                fail("an open long bracket");
            if (isLineBreak(mText[mAt])) {
                skipLineBreak();
                text += '\n';
            } else {
                text += mText[mAt++];
            }
        }
        mAt += close.size();
        return text;
    }
    std::string readQuoted() {
        const char quote = mText[mAt++];
        std::string text;
        // The quote is compared before escapes are resolved, so an escaped quote does not end the
        // text. at() throws if the closing quote never comes.
        for (char letter; (letter = mText.at(mAt++)) != quote;) {
            if (isLineBreak(letter))
                fail("a line break in a quoted text");
            if (letter == '\\') {
                const char escaped = mText.at(mAt++);
                letter = escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
            }
            text += letter;
        }
        return text;
    }
    Value readText() {
        if (const std::optional<std::size_t> level = longBracketLevel())
            return readLongBracket(*level);
        if (mText[mAt] == '"' || mText[mAt] == '\'')
            return readQuoted();
        fail("no text");
    }
    Value readNumber() {
        skipSpace();
        const char* begin = mText.c_str() + mAt;
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        // This is also where readValue() ends up when nothing else matched, hence the general
        // message.
        if (end == begin)
            fail("no value");
        mAt += end - begin;
        return number;
    }
    Value readKey() {
        if (next() != '[') {
            const std::size_t begin = mAt;
            while (mAt < mText.size() &&
                   (std::isalnum(static_cast<unsigned char>(mText[mAt])) || mText[mAt] == '_'))
                ++mAt;
            if (mAt == begin || std::isdigit(static_cast<unsigned char>(mText[begin])))
                fail("no name");
            std::string name = mText.substr(begin, mAt - begin);
            if (kReserved.contains(name))
                fail("a reserved word as a name");
            return name;
        }
        // "[[[" would open a long bracket at its first two letters, so a key in long brackets
        // needs a space after the outer bracket.
        if (longBracketLevel())
            fail("a long bracket where a key belongs");
        ++mAt;
        const char first = next();
        Value key = first == '"' || first == '\'' || first == '[' ? readText() : readNumber();
        expect("]");
        return key;
    }
    Value readValue() {
        if (take("{"))
            return readTable();
        if (take("true"))
            return true;
        if (take("false"))
            return false;
        const char first = next();
        return first == '"' || first == '\'' || first == '[' ? readText() : readNumber();
    }
    Value readTable() {
        Value table = Value::table();
        while (!take("}")) {
            const Value key = readKey();
            expect("=");
            table.set(key, readValue());
            // After a comma the loop looks for "}" again, so a trailing comma is accepted; without
            // a comma the table must close here.
            if (!take(",")) {
                expect("}");
                break;
            }
        }
        return table;
    }

    static inline const std::set<std::string, std::less<>> kReserved = {
        "and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
        "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
        "repeat",   "return", "then", "true", "until",  "while"};

    std::string mText;
    // The byte offset that all the readers share. Each leaves it just past what it consumed.
    std::size_t mAt = 0;
};

// The keys cover names that must be quoted, such as those starting with a digit or reserved words.
// The texts cover what a long bracket would lose or misread: a lone CR read as LF, a leading line
// break dropped, or a final "]" that would join the closing "]]" and end the text one letter
// early. No table is shared, since a reference marker would read back as plain text.
TEST(Dumper, WhatItWritesReadsBack) {
    const Value data =
        Value::table({{"1abc", 1},
                      {"_name9", false},
                      {"a b", R"(it's "quoted", with a \ too)"},
                      {"lines", "a\\b\n\"c\" ends in ]"},
                      {"closes", "\nx]]y]=]"},
                      {"key\nof two lines", -2.5},
                      {"end", "a lone \r return"},
                      {"nil", "lines\nwith a \r return and a\n\r pair"},
                      {"key with a \r return", true},
                      {"return", Value::table({{"while", 1}})},
                      {7, Value::table({{"deep", Value::list({1, "z", Value::table()})}})}});
    EXPECT_EQ(ScriptReader(dumper::dump(data)).readChunk(), data) << dumper::dump(data);
}

TEST(Dumper, WritesAFileAnewButMakesNoFolder) {
    const test::LogCapture log;
    const test::TempDir folder;
    const Value data = Value::table({{"a", 1}});
    // The older text is longer than the dump, so any tail left from it would make the comparison
    // fail.
    ASSERT_TRUE(platform::files::writeFile(folder / "dump.lua", "an older and longer text"));
    EXPECT_TRUE(dumper::dump(data, folder / "dump.lua"));
    EXPECT_EQ(platform::files::readFile(folder / "dump.lua"), dumper::dump(data));

    EXPECT_FALSE(dumper::dump(data, folder / "missing/dump.lua"));
    EXPECT_EQ(log.errors("Can't create file: " + folder / "missing/dump.lua"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

TEST(Streams, TextsCountFromOneAndFilesFromZero) {
    stream::CStringStream text("abcdef");
    text.write("XY");
    // Reading starts at the first letter although two were just written, so the stream keeps
    // separate places for reading and writing. The write replaced "ab" and inserted nothing.
    EXPECT_EQ(text.read(3), "XYc");
    EXPECT_EQ(text.seek(0, "set"), std::nullopt);
    // The end of a text is its last letter, not the place behind it, so one letter is still left
    // to read. Asking for more than remains gives what there is, and after that nothing.
    text.seek(0, "end");
    EXPECT_EQ(text.read(9), "f");
    EXPECT_EQ(text.read(1), std::nullopt);

    const test::TempDir folder;
    stream::CFileStream file;
    ASSERT_TRUE(file.open(folder / "bytes", "wb"));
    file.write("abcdef");
    EXPECT_THROW(file.read(1), Error);
    // Opening again finishes the earlier writing, as the length of 6 shows, and the default mode
    // only reads.
    ASSERT_TRUE(file.open(folder / "bytes"));
    EXPECT_EQ(file.length(), 6);
    EXPECT_EQ(file.seek(4, "set"), 4);
    EXPECT_EQ(file.read(9), "ef");
    EXPECT_THROW(file.write("x"), Error);

    // A closed stream can do nothing, not even say what it could do.
    file.close();
    text.close();
    for (const stream::CStream* closed :
         std::initializer_list<const stream::CStream*>{&file, &text}) {
        EXPECT_THROW(closed->canRead(), Error);
        EXPECT_THROW(closed->canWrite(), Error);
    }
    EXPECT_THAT([&] { file.read(1); },
                testing::ThrowsMessage<Error>("Do not read a invalid or write-only stream"));
    EXPECT_THAT([&] { text.write("x"); },
                testing::ThrowsMessage<Error>("Do not write a invalid or read-only stream"));
}

TEST(SmallHelpers, CountAndFold) {
    auto next = id_generator::create();
    // Braces evaluate their items from left to right, which fixes the order of the calls. Passing
    // 10 makes the counter jump there, and it goes on with 11.
    EXPECT_EQ((std::vector{next(), next(), next(10), next()}),
              (std::vector<std::int64_t>{0, 1, 10, 11}));
    const auto add = [](const Value& sum, const Value& item) { return sum.asInt() + item.asInt(); };
    // The fold starts from 4: 4 + 1 + 2 = 7.
    EXPECT_EQ(util::inject(Value::list({1, 2}), 4, add), Value(7));
    EXPECT_FALSE(util::is_include(Value::list({3}), "3"));
}

} // namespace
} // namespace qz
