/*
 * Compiles expression text into closures by recursive descent. Parsing eats mRest from the front,
 * and the resulting closures own copies of their operands, so that running one needs a Scope but
 * no text. The chain from expression() through binary(), unary() and postfix() to primary() goes
 * from the loosest binding to the tightest, and brackets lead back to expression(). Wrong syntax
 * thus throws while parsing, a wrong calculation only when the closure runs.
 */
#include "table_rules/parser.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace qz::table_rules {
namespace {

using Operand = const Datum&;

// Stops infinities and NaN, as from 1 / 0 or 0 % 0, before a later step can work with them.
Datum arithmetic(double result) {
    if (!std::isfinite(result))
        throw RuleError("the formula has no finite result");
    return Datum(result);
}

// The left operand chooses the meaning: a list is joined with the list on the right, anything else
// is added as a number.
Datum add(Operand left, Operand right) {
    if (!left.isList())
        return arithmetic(left.number() + right.number());
    Datum::List both = left.list();
    both.insert(both.end(), right.list().begin(), right.list().end());
    return Datum(std::move(both));
}

// Both ends count: 1..3 gives 1, 2 and 3, while 3..1 gives an empty list. Steps start at the first
// number, so 0.5..2 gives 0.5 and 1.5.
Datum range(Operand first, Operand last) {
    Datum::List numbers;
    for (double number = first.number(); number <= last.number(); ++number)
        numbers.emplace_back(number);
    return Datum(std::move(numbers));
}

struct Operator {
    int tightness;
    std::string_view sign;
    /// Absent for "and" and "or", which may skip their right side.
    Datum (*apply)(Operand, Operand);
};

constexpr int kTightest = 7;
// Within one tightness a sign must stand before any shorter sign that begins it, because binary()
// takes the first match: with "<" ahead of "<=", the "=" would be left over. The closures of
// combine() refer to these entries, so the table has to live as long as the program.
constexpr Operator kOperators[] = {
    {1, "or", nullptr},
    {2, "and", nullptr},
    {3, "==", [](Operand a, Operand b) { return Datum(a == b); }},
    {3, "!=", [](Operand a, Operand b) { return Datum(a != b); }},
    {3, "<=", [](Operand a, Operand b) { return Datum(a.number() <= b.number()); }},
    {3, ">=", [](Operand a, Operand b) { return Datum(a.number() >= b.number()); }},
    {3, "<", [](Operand a, Operand b) { return Datum(a.number() < b.number()); }},
    {3, ">", [](Operand a, Operand b) { return Datum(a.number() > b.number()); }},
    {4, "..", range},
    {5, "+", add},
    {5, "-", [](Operand a, Operand b) { return arithmetic(a.number() - b.number()); }},
    {6, "*", [](Operand a, Operand b) { return arithmetic(a.number() * b.number()); }},
    {6, "/", [](Operand a, Operand b) { return arithmetic(a.number() / b.number()); }},
    {6, "%", [](Operand a, Operand b) { return arithmetic(std::fmod(a.number(), b.number())); }},
    {7, "^", [](Operand a, Operand b) { return arithmetic(std::pow(a.number(), b.number())); }},
};

Expression combine(const Operator& op, Expression left, Expression right) {
    return [&op, left = std::move(left), right = std::move(right)](const Scope& scope) {
        const Datum first = left(scope);
        if (op.apply)
            return op.apply(first, right(scope));
        // "or" is decided by a left side that holds, "and" by one that does not. The result is the
        // deciding operand itself rather than true or false, so "a or b" can supply a fallback
        // value.
        const bool decided = first.holds() == (op.sign == "or");
        return decided ? first : right(scope);
    };
}

Expression constant(Datum value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Datum::List evaluateAll(const std::vector<Expression>& expressions, const Scope& scope) {
    Datum::List values;
    for (const Expression& expression : expressions)
        values.push_back(expression(scope));
    return values;
}

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

} // namespace

// A refused token costs nothing but the blanks before it, so callers can try one token after
// another.
bool Parser::accept(std::string_view token) {
    skipBlanks();
    if (!mRest.starts_with(token))
        return false;
    const std::string_view after = mRest.substr(token.size());
    // A word must end where the token ends, or "in" would be taken from the front of "index".
    if (isNameLetter(token.back()) && !after.empty() && isNameLetter(after.front()))
        return false;
    mRest = after;
    return true;
}

void Parser::expect(std::string_view token) {
    if (!accept(token))
        fail("'" + std::string(token) + "'");
}

void Parser::expectEnd() {
    skipBlanks();
    if (!mRest.empty())
        fail("the end of the line");
}

std::string Parser::name() {
    skipBlanks();
    std::string word;
    for (; !mRest.empty() && isNameLetter(mRest.front()); mRest.remove_prefix(1))
        word += mRest.front();
    if (word.empty())
        fail("a name or a value");
    return word;
}

// The branches call expression() again, so "a ? b : c ? d : e" groups as "a ? b : (c ? d : e)".
// Only the chosen branch is evaluated.
Expression Parser::expression() {
    Expression condition = binary(1);
    if (!accept("?"))
        return condition;
    const Expression whenTrue = expression();
    expect(":");
    const Expression whenFalse = expression();
    return [=](const Scope& scope) {
        return condition(scope).holds() ? whenTrue(scope) : whenFalse(scope);
    };
}

Expression Parser::restAsTemplate() {
    skipBlanks();
    return textTemplate(false);
}

// Parses operators of one tightness, with operands from the next tighter level. Equal tightness
// groups from the left, also for powers: 8 - 3 - 2 is 3, and 2 ^ 3 ^ 2 is 64.
Expression Parser::binary(int tightness) {
    if (tightness > kTightest)
        return unary();
    Expression left = binary(tightness + 1);
    // A pass over the table misses an operator listed before the one just taken, such as the "+"
    // in 1 - 2 + 3, so passes repeat until one takes nothing.
    for (bool more = true; more;) {
        more = false;
        for (const Operator& op : kOperators) {
            if (op.tightness == tightness && accept(op.sign)) {
                left = combine(op, std::move(left), binary(tightness + 1));
                more = true;
            }
        }
    }
    return left;
}

// These prefixes bind tighter than every operator in the table: -2 ^ 2 is 4, and "not a == b"
// compares "not a" with b.
Expression Parser::unary() {
    if (accept("-"))
        return [operand = unary()](const Scope& scope) { return Datum(-operand(scope).number()); };
    if (accept("not"))
        return [operand = unary()](const Scope& scope) { return Datum(!operand(scope).holds()); };
    return postfix();
}

Expression Parser::postfix() {
    Expression whole = primary();
    while (true) {
        // When this fails it has still skipped the blanks, so the check for ".." below sees the
        // next sign. That check leaves the dots of a range to binary().
        if (accept("[")) {
            whole = [whole, key = expression()](const Scope& scope) -> Datum {
                return whole(scope).at(key(scope));
            };
            expect("]");
        } else if (!mRest.starts_with("..") && accept(".")) {
            whole = [whole, field = name()](const Scope& scope) -> Datum {
                return whole(scope).field(field);
            };
        } else {
            return whole;
        }
    }
}

Expression Parser::primary() {
    if (accept("\""))
        return textTemplate(true);
    if (accept("["))
        return listOrComprehension();
    if (accept("(")) {
        Expression inner = expression();
        expect(")");
        return inner;
    }
    // Digits must be tested before name(), which accepts them as letters of a word.
    if (!mRest.empty() && std::isdigit(static_cast<unsigned char>(mRest.front())))
        return numeral();
    const std::string word = name();
    if (!accept("("))
        return [word](const Scope& scope) { return scope.lookUp(word); };
    // A call needs at least one argument, since expression() fails on an empty pair of brackets.
    return [word, arguments = moreElements(expression(), ")")](const Scope& scope) {
        return scope.globals().call(word, evaluateAll(arguments, scope));
    };
}

Expression Parser::numeral() {
    // The dots of a range such as 1..5 are no decimal point.
    const std::string_view digits = mRest.substr(0, mRest.find(".."));
    double number = 0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number,
                                        std::chars_format::fixed);
    // For 1..5 this removes just the 1, and binary() finds "..5" next.
    mRest.remove_prefix(static_cast<std::size_t>(parsed.ptr - digits.data()));
    return constant(Datum(number));
}

Expression Parser::listOrComprehension() {
    if (accept("]"))
        return constant(Datum(Datum::List{}));
    // The element is parsed before its variable is known. That works because names are looked up
    // only when the closure runs.
    const Expression element = expression();
    if (!accept("for")) {
        return [elements = moreElements(element, "]")](const Scope& scope) {
            return Datum(evaluateAll(elements, scope));
        };
    }
    const std::string variable = name();
    expect("in");
    const Expression source = expression();
    const Expression filter = accept("if") ? expression() : constant(Datum(true));
    expect("]");
    // The source is evaluated outside the new scope, so it cannot see the variable. One inner
    // scope serves all candidates, as bind() replaces the previous value. [n * n for n in 1..4 if
    // n % 2 == 0] gives 4 and 16.
    return [=](const Scope& scope) {
        const Datum candidates = source(scope);
        Scope inner = scope.nested();
        Datum::List chosen;
        for (const Datum& candidate : candidates.list()) {
            inner.bind(variable, candidate);
            if (filter(inner).holds())
                chosen.push_back(element(inner));
        }
        return Datum(std::move(chosen));
    };
}

Expression Parser::textTemplate(bool quoted) {
    std::vector<Expression> pieces;
    while (true) {
        // Plain text is cut straight from mRest, without accept(), to keep its blanks.
        const std::string_view plain =
            mRest.substr(0, mRest.find_first_of(quoted ? "{\\\"" : "{\\"));
        pieces.push_back(constant(Datum(std::string(plain))));
        mRest.remove_prefix(plain.size());
        if (accept("{")) {
            pieces.push_back(expression());
            expect("}");
        } else if (mRest.size() > 1 && accept("\\")) {
            // After a backslash, n gives a line break and any other character stands for itself,
            // so a brace or quote can be written literally.
            pieces.push_back(constant(Datum(std::string(1, mRest[0] == 'n' ? '\n' : mRest[0]))));
            mRest.remove_prefix(1);
        } else {
            break;
        }
    }
    if (quoted)
        expect("\"");
    return [pieces](const Scope& scope) {
        std::string text;
        for (const Expression& piece : pieces)
            text += piece(scope).text();
        return Datum(text);
    };
}

// The caller parses the first element, because a list cannot be told from a comprehension before
// that. A comma must be followed by another element.
std::vector<Expression> Parser::moreElements(Expression first, std::string_view closing) {
    std::vector<Expression> elements{std::move(first)};
    while (accept(","))
        elements.push_back(expression());
    expect(closing);
    return elements;
}

void Parser::skipBlanks() {
    while (mRest.starts_with(' '))
        mRest.remove_prefix(1);
}

void Parser::fail(std::string_view wanted) const {
    throw RuleError("expected " + std::string(wanted) + " at '" + std::string(mRest) + "'");
}

} // namespace qz::table_rules
