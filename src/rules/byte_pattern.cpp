/*
 * Compiles a pattern once into a flat list of steps and then matches text against it by
 * backtracking. The constructor runs the parser, which fills the steps, the count of captures and
 * the anchor flag directly in the object. A call of find makes its own search, which only reads
 * the steps and keeps the capture positions itself, so the pattern stays unchanged. A run of bytes
 * tries another length when the steps after it fail.
 */
#include "rules/byte_pattern.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace qz {
namespace {

using Bytes = std::bitset<256>;

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

// A plain char may be signed, and a byte above 127 would then become a negative index.
unsigned char byteOf(char character) {
    return static_cast<unsigned char>(character);
}

Bytes range(char first, char last) {
    Bytes bytes;
    // The counter is wider than a byte, so a range up to 255 ends instead of wrapping to 0. A
    // range whose first byte is above its last is empty.
    for (std::size_t byte = byteOf(first); byte <= byteOf(last); ++byte)
        bytes.set(byte);
    return bytes;
}

/// What "%" and this character stand for. Spelt out, because <cctype> follows the locale.
Bytes escaped(char character) {
    static const Bytes kLetters = range('a', 'z') | range('A', 'Z');
    static const Bytes kDigits = range('0', '9');
    static const std::map<char, Bytes> kClasses{
        {'a', kLetters},
        {'c', range('\0', '\x1f') | range('\x7f', '\x7f')},
        {'d', kDigits},
        {'g', range('!', '~')},
        {'l', range('a', 'z')},
        {'p', range('!', '~') & ~(kLetters | kDigits)},
        {'s', range('\t', '\r') | range(' ', ' ')},
        {'u', range('A', 'Z')},
        {'w', kLetters | kDigits},
        {'x', kDigits | range('a', 'f') | range('A', 'F')},
    };
    const bool capital = character >= 'A' && character <= 'Z';
    // A capital is looked up by its small letter and gives the complement. A character without a
    // class stands for itself.
    const auto found =
        kClasses.find(capital ? static_cast<char>(character - 'A' + 'a') : character);
    if (found == kClasses.end())
        return range(character, character);
    return capital ? ~found->second : found->second;
}

} // namespace

class BytePattern::Parser {
public:
    Parser(std::string_view pattern, BytePattern& result) : mRest(pattern), mResult(result) {}

    void parse() {
        // Only here is ^ an anchor; further on it is an ordinary byte, or the complement sign of a
        // set.
        mResult.mAnchored = skip('^');
        while (!mRest.empty())
            mResult.mSteps.push_back(nextStep());
        if (!mOpenCaptures.empty())
            throw std::invalid_argument("a ( is not closed");
    }

private:
    bool skip(char expected) {
        if (!mRest.starts_with(expected))
            return false;
        mRest.remove_prefix(1);
        return true;
    }

    char take() {
        if (mRest.empty())
            throw std::invalid_argument("the pattern ends inside a set or an escape");
        const char character = mRest.front();
        mRest.remove_prefix(1);
        return character;
    }

    Step nextStep() {
        if (skip('(')) {
            // Captures are numbered by their opening brackets. The stack holds those still open,
            // so a ) closes the innermost one.
            mOpenCaptures.push_back(mResult.mCaptures++);
            return {Step::Kind::OpenCapture, mOpenCaptures.back()};
        }
        if (skip(')'))
            return closeCapture();
        // A $ is special only as the last character; elsewhere it falls through to nextBytes and
        // matches itself.
        if (mRest == "$" && skip('$'))
            return {Step::Kind::EndOfText};
        if (mRest.size() > 1 && mRest[0] == '%' && mRest[1] >= '1' && mRest[1] <= '9')
            return repeatCapture();
        // Only sets of bytes take a repeat sign. After a ) or %1 the sign starts a step of its own
        // and matches itself.
        return repeated(nextBytes());
    }

    Step closeCapture() {
        if (mOpenCaptures.empty())
            throw std::invalid_argument("a ) closes nothing");
        const std::size_t capture = mOpenCaptures.back();
        mOpenCaptures.pop_back();
        return {Step::Kind::CloseCapture, capture};
    }

    Step repeatCapture() {
        skip('%');
        const auto capture = static_cast<std::size_t>(take() - '1');
        // With both checks the open and close steps of the capture stand earlier in the list, so
        // matchCapture reads positions that are already set.
        if (capture >= mResult.mCaptures || std::ranges::count(mOpenCaptures, capture) > 0)
            throw std::invalid_argument("a capture is used before it is complete");
        return {Step::Kind::Capture, capture};
    }

    Bytes nextBytes() {
        if (skip('.'))
            return Bytes().set();
        if (skip('%'))
            return escaped(take());
        if (skip('['))
            return restOfSet();
        const char character = take();
        return range(character, character);
    }

    /// The first member may be "]", and the last may be "-".
    Bytes restOfSet() {
        const bool complement = skip('^');
        Bytes bytes;
        // The first member is taken before the test for the closing bracket, so []] is the set of
        // that bracket. In [a-] the test for "-]" keeps the - from starting a range, and the next
        // round adds it.
        do {
            const char first = take();
            if (first == '%')
                bytes |= escaped(take());
            else if (!mRest.starts_with("-]") && skip('-'))
                bytes |= range(first, take());
            else
                bytes.set(byteOf(first));
        } while (!skip(']'));
        return complement ? ~bytes : bytes;
    }

    Step repeated(const Bytes& bytes) {
        if (skip('*'))
            return {.bytes = bytes, .least = 0, .most = kUnlimited};
        if (skip('+'))
            return {.bytes = bytes, .most = kUnlimited};
        if (skip('?'))
            return {.bytes = bytes, .least = 0};
        if (skip('-'))
            return {.bytes = bytes, .least = 0, .most = kUnlimited, .lazy = true};
        return {.bytes = bytes};
    }

    std::string_view mRest;
    BytePattern& mResult;
    std::vector<std::size_t> mOpenCaptures;
};

/// Backtracks over the steps. Its depth follows the length of the pattern, not that of the text.
class BytePattern::Search {
public:
    using End = std::optional<std::size_t>;

    Search(const BytePattern& pattern, std::string_view text)
        : mSteps(pattern.mSteps), mText(text), mCaptures(pattern.mCaptures) {}

    /// Where the match of the steps from `index` on ends, if they match at `at`.
    End match(std::size_t index, std::size_t at) {
        if (index == mSteps.size())
            return at;
        const Step& step = mSteps[index];
        switch (step.kind) {
        case Step::Kind::Bytes:
            return matchRun(index, at);
        case Step::Kind::Capture:
            return matchCapture(index, at);
        case Step::Kind::EndOfText:
            return at == mText.size() ? End(at) : std::nullopt;
        case Step::Kind::OpenCapture:
            // Nothing is undone on backtracking: another attempt runs the later steps again and
            // overwrites their positions before a Capture step reads them.
            mCaptures[step.capture].begin = at;
            break;
        case Step::Kind::CloseCapture:
            mCaptures[step.capture].end = at;
            break;
        }
        return match(index + 1, at);
    }

private:
    End matchRun(std::size_t index, std::size_t at) {
        const Step& step = mSteps[index];
        const std::size_t limit = std::min(step.most, mText.size() - at);
        std::size_t longest = 0;
        while (longest < limit && step.bytes[byteOf(mText[at + longest])])
            ++longest;
        // Greedy runs try the longest length first. For a*ab in aaab the run finds 3 bytes, fails
        // there, and succeeds with 2, so the match ends at 4. A run shorter than the least count
        // makes no attempt.
        for (std::size_t tried = 0; step.least + tried <= longest; ++tried) {
            const std::size_t length = step.lazy ? step.least + tried : longest - tried;
            if (const End end = match(index + 1, at + length))
                return end;
        }
        return std::nullopt;
    }

    End matchCapture(std::size_t index, std::size_t at) {
        const auto [begin, end] = mCaptures[mSteps[index].capture];
        const std::string_view captured = mText.substr(begin, end - begin);
        if (!mText.substr(at).starts_with(captured))
            return std::nullopt;
        return match(index + 1, at + captured.size());
    }

    const std::vector<Step>& mSteps;
    std::string_view mText;
    std::vector<Match> mCaptures;
};

BytePattern::BytePattern(std::string_view pattern) {
    Parser(pattern, *this).parse();
}

std::optional<BytePattern::Match> BytePattern::find(std::string_view text, std::size_t from) const {
    Search search(*this, text);
    // An anchored pattern is tried only at 0, so it finds nothing for a larger `from`. Otherwise
    // the end of the text is tried as well, where an empty match is possible.
    const std::size_t lastBegin = mAnchored ? 0 : text.size();
    for (std::size_t begin = from; begin <= lastBegin; ++begin) {
        if (const Search::End end = search.match(0, begin))
            return Match{begin, *end};
    }
    return std::nullopt;
}

} // namespace qz
