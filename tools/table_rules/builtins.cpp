/*
 * Supplies the ready-made constants and functions of the rules language. Each function takes its
 * evaluated arguments as a list of Datum and returns a new Datum. Type checks are left to the
 * Datum accessors, which throw a RuleError when an argument has the wrong kind.
 */
#include "table_rules/builtins.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qz::table_rules {
namespace {

using Arguments = const Datum::List&;

// 7 padded to 3 gives "007"; a text that is already long enough stays as it is. The length is
// counted in bytes.
Datum pad(Arguments arguments) {
    std::string text = arguments[0].text();
    while (static_cast<double>(text.size()) < arguments[1].number())
        text.insert(text.begin(), '0');
    return Datum(text);
}

Datum sum(Arguments arguments) {
    double total = 0;
    for (const Datum& element : arguments[0].list())
        total += element.number();
    return Datum(total);
}

// The separator is still empty at the first element, so it appears only between elements. An empty
// list gives an empty text.
Datum join(Arguments arguments) {
    std::string text;
    std::string separator;
    for (const Datum& element : arguments[0].list()) {
        text += separator + element.text();
        separator = arguments[1].text();
    }
    return Datum(text);
}

// Numerals become numbers: "a 12" gives the text "a" and the number 12.
Datum words(Arguments arguments) {
    Datum::List found;
    std::istringstream stream(arguments[0].text());
    for (std::string word; stream >> word;)
        found.push_back(Datum::fromCell(word));
    return Datum(std::move(found));
}

// Splits UTF-8 into code points: bytes of the form 10xxxxxx continue the letter before them. The
// search starts one byte on, so each round advances even on a stray continuation byte.
Datum letters(Arguments arguments) {
    const std::string text = arguments[0].text();
    const auto continuesLetter = [](char byte) { return (byte & 0xC0) == 0x80; };
    Datum::List found;
    for (auto begin = text.begin(); begin != text.end();) {
        const auto end = std::find_if_not(begin + 1, text.end(), continuesLetter);
        found.emplace_back(std::string(begin, end));
        begin = end;
    }
    return Datum(std::move(found));
}

// Keeps the first of equal elements, in order. By Datum's equality the number 7 and the text "7"
// are duplicates.
Datum unique(Arguments arguments) {
    Datum::List kept;
    for (const Datum& element : arguments[0].list()) {
        if (std::find(kept.begin(), kept.end(), element) == kept.end())
            kept.push_back(element);
    }
    return Datum(std::move(kept));
}

Datum flatten(Arguments arguments) {
    Datum::List all;
    for (const Datum& inner : arguments[0].list())
        all.insert(all.end(), inner.list().begin(), inner.list().end());
    return Datum(std::move(all));
}

// Positions count from 1, hence the shift down and up again: position 5 in a list of 3 is fmod(4,
// 3) + 1 = 2. An empty list would make fmod return NaN.
Datum cycle(Arguments arguments) {
    const auto length = static_cast<double>(arguments[0].list().size());
    if (length == 0)
        throw RuleError("an empty list has no cycle");
    return arguments[0].at(Datum(std::fmod(arguments[1].number() - 1, length) + 1));
}

} // namespace

// The functions index their arguments unchecked, so the count given with each name must cover
// every argument it reads.
void defineBuiltins(Globals& globals) {
    globals.defineValue("none", [] { return Datum(); });
    globals.defineValue("true", [] { return Datum(true); });
    globals.defineValue("false", [] { return Datum(false); });

    globals.defineFunction("round", 1,
                           [](Arguments a) { return Datum(std::round(a[0].number())); });
    globals.defineFunction("floor", 1,
                           [](Arguments a) { return Datum(std::floor(a[0].number())); });
    globals.defineFunction("ceil", 1, [](Arguments a) { return Datum(std::ceil(a[0].number())); });
    globals.defineFunction(
        "min", 2, [](Arguments a) { return Datum(std::min(a[0].number(), a[1].number())); });
    globals.defineFunction(
        "max", 2, [](Arguments a) { return Datum(std::max(a[0].number(), a[1].number())); });
    globals.defineFunction(
        "count", 1, [](Arguments a) { return Datum(static_cast<double>(a[0].list().size())); });
    globals.defineFunction("position", 2,
                           [](Arguments a) { return Datum(static_cast<double>(a[0].find(a[1]))); });
    globals.defineFunction("pad", 2, pad);
    globals.defineFunction("sum", 1, sum);
    globals.defineFunction("join", 2, join);
    globals.defineFunction("words", 1, words);
    globals.defineFunction("letters", 1, letters);
    globals.defineFunction("unique", 1, unique);
    globals.defineFunction("flatten", 1, flatten);
    globals.defineFunction("cycle", 2, cycle);
}

} // namespace qz::table_rules
