#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace qz {

/// A search pattern of the word filter. It works on bytes, and other bytes than these match
/// themselves:
///
///     ^ $         at the pattern's start and end: the start and the end of the text
///     .           any byte
///     %a %d ...   an ASCII class (a c d g l p s u w x); the capital letter is its complement
///     %.          a special character itself
///     [a-z%d]     a set; [^...] is its complement
///     * + ? -     after one of the above: any number, at least one, at most one, as few as will do
///     (...) %1    a capture, and the same bytes again
class BytePattern {
public:
    /// Throws std::invalid_argument when the pattern is malformed.
    explicit BytePattern(std::string_view pattern);

    struct Match {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    /// The leftmost match that begins at `from` or later.
    std::optional<Match> find(std::string_view text, std::size_t from = 0) const;

private:
    using ByteSet = std::bitset<256>;

    struct Step {
        enum class Kind { Bytes, OpenCapture, CloseCapture, Capture, EndOfText };

        Kind kind = Kind::Bytes;
        std::size_t capture = 0;
        ByteSet bytes;
        std::size_t least = 1;
        std::size_t most = 1;
        bool lazy = false;
    };

    class Parser;
    class Search;

    std::vector<Step> mSteps;
    std::size_t mCaptures = 0;
    bool mAnchored = false;
};

} // namespace qz
