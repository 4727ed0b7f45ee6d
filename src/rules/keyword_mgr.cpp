/*
 * Checks and masks text against the keyword lists of a settings table. Both public functions fetch
 * their list through expectList(), which logs an unknown type, and then treat each keyword as a
 * byte pattern. For an unknown list isFilterWord() reports a hit, while alterWord() returns the
 * text unchanged.
 */
#include "rules/keyword_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "rules/byte_pattern.h"
#include "rules/common_fun.h"
#include "settings/system_tables.h"

namespace qz::keyword_mgr {
namespace {

const std::set<std::string>* expectList(ekeyword what) {
    const std::set<std::string>* keywords = settings::FilterWord.find(what);
    if (!keywords)
        log::error("非法的屏蔽类型：%d", what);
    return keywords;
}

// A keyword that is no valid pattern matches nothing here; isFilterWord() can still find it by
// plain equality.
bool occursIn(std::string_view text, const std::string& keyword) {
    try {
        return BytePattern(keyword).find(text).has_value();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. The end of the text is
// not inside one, which stops the loops in mask().
bool isInsideCharacter(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

std::string mask(std::string_view text, const std::string& keyword) {
    const BytePattern pattern(keyword);
    std::string masked;
    std::size_t copied = 0;
    std::size_t from = 0;
    while (const std::optional<BytePattern::Match> match = pattern.find(text, from)) {
        auto [begin, end] = *match;
        if (begin == end) {
            // An empty match hides nothing; stepping on keeps the search from finding it again
            // forever.
            from = end + 1;
            continue;
        }
        // A pattern sees bytes, but half a character must not be left behind.
        while (begin > copied && isInsideCharacter(text, begin))
            --begin;
        while (isInsideCharacter(text, end))
            ++end;
        masked += text.substr(copied, begin - copied);
        // The length comes from the keyword, not the match: "XY" in "abXYcd" gives "ab**cd".
        masked.append(common_fun::getStringLength(keyword), '*');
        copied = from = end;
    }
    return masked.append(text.substr(copied));
}

} // namespace

bool isFilterWord(ekeyword what, std::string_view word, bool precise) {
    const std::set<std::string>* keywords = expectList(what);
    if (!keywords)
        return true;
    return std::ranges::any_of(*keywords, [&](const std::string& keyword) {
        return keyword == word || (!precise && occursIn(word, keyword));
    });
}

std::string alterWord(ekeyword what, std::string_view word) {
    std::string text(word);
    const std::set<std::string>* keywords = expectList(what);
    if (!keywords)
        return text;
    // Each keyword works on the result of the one before. When a pattern is invalid, mask() throws
    // before the assignment, so the text so far is kept.
    for (const std::string& keyword : *keywords) {
        try {
            text = mask(text, keyword);
        } catch (const std::invalid_argument& error) {
            log::warn(R"(过滤关键字失败，源串："%s" 关键字："%s" 结果："%s")", text, keyword,
                      error.what());
        }
    }
    return text;
}

} // namespace qz::keyword_mgr
