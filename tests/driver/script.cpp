/*
 * Turns the text of a journey into nested statements, and the words of a statement into values and
 * fields. parseScript nests the lines by recursion but leaves each statement's text uncut; a Words
 * built on such a text then takes its words from the front, call by call. Words and paths are cut
 * by splitOutsideQuotes, which leaves the quotes on, because they are what later tells the text
 * "7" from the number 7. Broken syntax ends in a JourneyError.
 */
#include "driver/script.h"

#include "core/digest.h"
#include "core/format.h"
#include "core/json.h"
#include "core/strings.h"

#include <algorithm>

namespace qz::driver {
namespace {

// A '#' opens a comment only at the start of a word, so "tap a#1  # note" leaves "tap a#1".
// Joining the words again also shrinks runs of spaces outside quotes and brackets to one.
std::string withoutComment(std::string_view line) {
    std::vector<std::string> words = splitOutsideQuotes(core::trim(line), ' ');
    words.erase(std::find_if(words.begin(), words.end(),
                             [](const std::string& word) { return word.starts_with('#'); }),
                words.end());
    return core::join(words, " ");
}

class Parser {
public:
    Parser(std::string_view source, std::string fileName)
        : mLines(core::split(source, "\n")), mFileName(std::move(fileName)) {}

    /// Reads statements up to "else", "end" or the end of the text (""), and returns which it was.
    std::string readBlock(std::vector<Statement>& block) {
        while (mNext < mLines.size()) {
            const std::string text = withoutComment(mLines[mNext++]);
            if (text == "else" || text == "end")
                return text;
            if (!text.empty())
                block.push_back(readStatement(text));
        }
        return "";
    }

    // mNext has already moved past the line just read, so this zero-based index is also that
    // line's number counted from one.
    std::string place() const { return format("%s:%d", mFileName, mNext); }

private:
    Statement readStatement(const std::string& text) {
        // The place is taken before the body is read, since readBlock moves mNext on and the error
        // below has to name the opening line.
        Statement statement{place(), text};
        const std::string keyword = Words(text).peek();
        if (keyword != "repeat" && keyword != "while" && keyword != "if")
            return statement;
        std::string closer = readBlock(statement.body);
        // Only an if goes on after "else". For repeat and while, or after a second "else", the
        // closer is still "else" and fails the check for "end".
        if (keyword == "if" && closer == "else")
            closer = readBlock(statement.otherwise);
        if (closer != "end")
            throw JourneyError(format("%s: '%s' has no 'end'", statement.place, keyword));
        return statement;
    }

    std::vector<std::string> mLines;
    std::string mFileName;
    std::size_t mNext = 0;
};

// An unquoted 7 becomes a number key, while a quoted one keeps its quotes up to here and becomes a
// text.
Value keyFrom(std::string_view part) {
    const std::optional<double> number = core::parseNumber(part);
    return number ? Value(*number) : Value(unquote(part));
}

/// JSON can only write texts as keys, but the game's tables mostly have numbers.
Value withNumberKeys(const Value& value) {
    if (!value.isTable())
        return value;
    Value converted = Value::table();
    for (const auto& [key, entry] : value.entries())
        converted.set(key.isString() ? keyFrom(key.asString()) : key, withNumberKeys(entry));
    return converted;
}

} // namespace

std::vector<Statement> parseScript(std::string_view source, const std::string& fileName) {
    Parser parser(source, fileName);
    std::vector<Statement> script;
    if (const std::string closer = parser.readBlock(script); !closer.empty())
        throw JourneyError(format("%s: '%s' closes nothing", parser.place(), closer));
    return script;
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result(text);
    // Names are replaced in the map's order, so a ${name} inside a value is filled in only if that
    // name sorts later; otherwise the check below throws.
    for (const auto& [name, value] : variables)
        result = core::replaceAll(result, "${" + name + "}", value);
    if (const std::size_t unknown = result.find("${"); unknown != std::string::npos)
        throw JourneyError("no such variable: " + result.substr(unknown));
    return result;
}

std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator) {
    // Starts with one piece so that back() is valid from the first letter on.
    std::vector<std::string> pieces(1);
    bool inQuotes = false;
    bool escaped = false;
    int depth = 0;
    for (const char letter : text) {
        if (letter == separator && !inQuotes && depth == 0) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += letter;
        if (letter == '"' && !escaped)
            inQuotes = !inQuotes;
        // Holds for one letter only: in \\" the second backslash clears it, and the quote counts
        // again.
        escaped = letter == '\\' && !escaped;
        // Brackets inside quotes do not count, so {"a": "}"} stays in one piece.
        if (!inQuotes)
            depth += (letter == '{' || letter == '[') - (letter == '}' || letter == ']');
    }
    std::erase(pieces, "");
    return pieces;
}

bool isQuoted(std::string_view word) {
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
}

std::string unquote(std::string_view word) {
    return isQuoted(word) ? parseJson(word, word).asString() : std::string(word);
}

Value parseValue(std::string_view word) {
    if (word == "nil")
        return {};
    if (word == "true" || word == "false")
        return word == "true";
    if (word.starts_with('@'))
        return core::crc32(word.substr(1));
    if (word.starts_with('{') || word.starts_with('['))
        return withNumberKeys(parseJson(word, word));
    return keyFrom(word);
}

// An empty path has no parts and gives the root itself, which lets hasFields compare a whole
// payload with =value.
Value valueAt(const Value& root, std::string_view path) {
    Value value = root;
    for (const std::string& part : splitOutsideQuotes(path, '.'))
        value = part == "#" ? Value(value.size()) : value[keyFrom(part)];
    return value;
}

void assign(const Value& table, const Fields& fields) {
    for (const Field& field : fields) {
        const std::vector<std::string> parts = splitOutsideQuotes(field.path, '.');
        if (parts.empty())
            throw JourneyError("a field needs a name here");
        // This works because copies of a table value share their entries: what is set through
        // parent shows up in the caller's table.
        Value parent = table;
        for (std::size_t index = 0; index + 1 < parts.size(); ++index)
            parent = parent.child(keyFrom(parts[index]));
        parent.set(keyFrom(parts.back()), field.value);
    }
}

Value toPayload(const Fields& fields) {
    // Only a lone =value can be the payload. Next to other fields it reaches assign, which throws
    // for want of a name.
    if (fields.size() == 1 && fields.front().path.empty())
        return fields.front().value;
    Value payload = Value::table();
    assign(payload, fields);
    return payload;
}

// Entries of the payload that no field names are ignored, and without fields the answer is true.
bool hasFields(const Value& payload, const Fields& fields) {
    return std::all_of(fields.begin(), fields.end(), [&payload](const Field& field) {
        return valueAt(payload, field.path) == field.value;
    });
}

bool Words::accept(std::string_view keyword) {
    if (peek() != keyword)
        return false;
    ++mNext;
    return true;
}

void Words::require(std::string_view keyword) {
    if (!accept(keyword))
        throw JourneyError(format("expected '%s', not '%s'", keyword, peek()));
}

std::string Words::word() {
    if (empty())
        throw JourneyError("the line ends too early");
    return mWords[mNext++];
}

double Words::number() {
    const std::string written = word();
    const std::optional<double> number = core::parseNumber(written);
    if (!number)
        throw JourneyError(format("expected a number, not '%s'", written));
    return *number;
}

double Words::numberOr(double fallback) {
    return core::parseNumber(peek()) ? number() : fallback;
}

Fields Words::fields() {
    Fields fields;
    while (peek().find('=') != std::string::npos) {
        const std::string field = word();
        // Cuts at the first '=', so a.b=x=1 sets a.b to the text x=1, and =5 has an empty path.
        const std::size_t equals = field.find('=');
        fields.push_back({field.substr(0, equals), parseValue(field.substr(equals + 1))});
    }
    return fields;
}

void Words::finish() const {
    if (!empty())
        throw JourneyError(format("unexpected '%s'", peek()));
}

} // namespace qz::driver
