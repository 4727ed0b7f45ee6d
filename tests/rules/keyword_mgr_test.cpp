/*
 * Tests the word filter in two layers: the Lua-like byte patterns that keywords are written in,
 * and the two functions that search or mask a text with them. Pattern tests use BytePattern
 * directly. Filter tests first load a keyword table whose two flag columns decide which kind of
 * text a keyword applies to.
 */
#include "rules/keyword_mgr.h"

#include "rules/byte_pattern.h"
#include "support/table_fixture.h"

namespace qz::keyword_mgr {
namespace {

using enum ekeyword;

class WordFilter : public test::TableFixture {
protected:
    // The rows give the keyword, then the flag for player names, then the one for chat, so
    // "b,,TRUE" filters chat alone.
    void keywords(const std::string& rows) {
        table("FilterWord", "loadFilterWord", "KeyWord,playerNameLimit,MultiChatLimit\n" + rows);
        ASSERT_TRUE(load());
    }
};

TEST(BytePatterns, FindTheLeftmostMatch) {
    struct Case {
        std::string pattern, text;
        std::optional<std::string> found;
    };
    // A dot matches one byte, not one character: the three dots match the three bytes of the
    // middle character, and a single dot fails. In "a+ab" the repeat must give back one a to let
    // the rest match. Anchors in the middle, a leading star and a bracket that comes first in a
    // set are plain characters.
    const Case cases[] = {
        {"<.*>", "a<b><c>", "<b><c>"},     {"<.->", "a<b><c>", "<b>"},
        {"%d+", "qq12345x", "12345"},      {"%D%s?%u", "1a B", "a B"},
        {"a+ab", "aaab", "aaab"},          {"w%.c", "wxc w.c", "w.c"},
        {"[Gg][m-n%d]", "agg7", "g7"},     {"[^%a ]+", "ab 星c", "星"},
        {"[]-]+", "a]-b", "]-"},           {"^ab", "cab", std::nullopt},
        {"a$", "ab", std::nullopt},        {"a$b^", "a$b^", "a$b^"},
        {"(%a)%1%1", "aabbbc", "bbb"},     {"星...河", "星之河", "星之河"},
        {"星.河", "星之河", std::nullopt}, {"*a", "b*a", "*a"},
    };
    for (const auto& [pattern, text, expected] : cases) {
        std::optional<std::string> found;
        if (const auto match = BytePattern(pattern).find(text))
            found = text.substr(match->begin, match->end - match->begin);
        EXPECT_EQ(found, expected) << pattern;
    }
}

TEST(BytePatterns, RefuseMalformedPatterns) {
    // Malformed patterns are refused on construction. The last one refers to a capture that is
    // still open.
    for (const char* pattern : {"[ab", "[]", "[a-", "ab%", "(a", "a)", "%1", "(a%1)"})
        EXPECT_THROW(BytePattern{pattern}, std::invalid_argument) << pattern;
}

TEST_F(WordFilter, MasksWithTheLengthOfTheKeyword) {
    // The number of stars is the length of the keyword as written: "%d+" has three characters, so
    // six digits become three stars. Matching goes by bytes, but masking takes whole characters,
    // so "a." removes all of the character after the a. Empty matches of "x*" leave the text as it
    // is.
    const std::string cases[][3] = {
        {"bc", "abcd", "a**d"},       {"bc", "bcbc", "****"},  {"外挂", "卖外挂了", "卖**了"},
        {"%d+", "a123456b", "a***b"}, {"^a", "aaa", "**aa"},   {"x*", "星x河", "星**河"},
        {"a.", "a星河", "**河"},      {".b", "星河b", "星**"},
    };
    for (const auto& [keyword, text, masked] : cases) {
        keywords(keyword + ",,TRUE\n");
        EXPECT_EQ(alterWord(MulitChatLimit, text), masked) << keyword;
        EXPECT_EQ(alterWord(PlayerNameLimit, text), text) << keyword;
    }
}

TEST_F(WordFilter, PreciseAsksForTheWholeWord) {
    keywords("客服,TRUE,\n,TRUE,\n");
    EXPECT_TRUE(isFilterWord(PlayerNameLimit, "客服", true));
    EXPECT_FALSE(isFilterWord(PlayerNameLimit, "小客服", true));
    EXPECT_TRUE(isFilterWord(PlayerNameLimit, "小客服"));
    EXPECT_FALSE(isFilterWord(PlayerNameLimit, "旅人")) << "an empty keyword forbids nothing";
    EXPECT_FALSE(isFilterWord(MulitChatLimit, "客服"));
}

TEST_F(WordFilter, ABadPatternIsSkippedAndABadListCatchesEverything) {
    // The first keyword is malformed. Searching skips it silently, while masking logs a warning
    // and goes on to the next keyword, so the warning count must be checked between the two calls.
    keywords("[a,TRUE,TRUE\nb,TRUE,TRUE\n");
    EXPECT_FALSE(isFilterWord(PlayerNameLimit, "x[a"));
    EXPECT_EQ(mLog.warnings(), 0);
    EXPECT_EQ(alterWord(MulitChatLimit, "[ab"), "[a*");
    EXPECT_EQ(mLog.warnings(R"(源串："[ab" 关键字："[a")"), 1);

    // For an unknown list the two functions differ: the search reports a hit, masking returns the
    // text unchanged, and both log an error.
    EXPECT_TRUE(isFilterWord(ekeyword{3}, "x"));
    EXPECT_EQ(alterWord(ekeyword{3}, "b"), "b");
    EXPECT_EQ(mLog.errors("非法的屏蔽类型：3"), 2);
}

} // namespace
} // namespace qz::keyword_mgr
