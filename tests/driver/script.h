#pragma once

#include "core/value.h"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The syntax of journeys; docs/journeys.md describes the language.
namespace qz::driver {

/// A step that could not be taken, or an expectation that was not met.
struct JourneyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Statement {
    std::string place; ///< "file:line"
    std::string text;
    std::vector<Statement> body;      ///< of repeat, while and if
    std::vector<Statement> otherwise; ///< of if
};

std::vector<Statement> parseScript(std::string_view source, const std::string& fileName);

using Variables = std::map<std::string, std::string>;

/// Replaces each ${name}.
std::string substitute(std::string_view text, const Variables& variables);

/// Cuts at each separator that stands outside quotes and brackets, and drops empty pieces.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator);
bool isQuoted(std::string_view word);
std::string unquote(std::string_view word);

/// nil, true, false, a number, @ResultCode, JSON, or else a text.
Value parseValue(std::string_view word);

/// The value at a dotted path, whose numeric parts are number keys and whose "#" is a table's size.
Value valueAt(const Value& root, std::string_view path);

/// path=value
struct Field {
    std::string path;
    Value value;
};
using Fields = std::vector<Field>;

void assign(const Value& table, const Fields& fields);
/// A payload with these fields; one with an empty path (=value) is the payload itself.
Value toPayload(const Fields& fields);
bool hasFields(const Value& payload, const Fields& fields);

/// The words of one statement, taken from the front. Taking a missing word throws.
class Words {
public:
    explicit Words(std::string_view text) : mWords(splitOutsideQuotes(text, ' ')) {}

    bool empty() const { return mNext == mWords.size(); }
    /// Empty at the end.
    std::string peek() const { return empty() ? "" : mWords[mNext]; }
    /// Takes the next word if it is this one.
    bool accept(std::string_view keyword);
    void require(std::string_view keyword);

    /// As it was written.
    std::string word();
    std::string text() { return unquote(word()); }
    double number();
    double numberOr(double fallback);
    Value value() { return parseValue(word()); }
    /// Takes words for as long as they are fields.
    Fields fields();

    /// Throws if words are left.
    void finish() const;

private:
    std::vector<std::string> mWords;
    std::size_t mNext = 0;
};

} // namespace qz::driver
