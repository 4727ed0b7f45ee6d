/*
 * Replaces the {expressions} in a text with their values. substitute finds the braces and hands
 * each content to evaluate, which looks it up as a variable or else runs the parser over it. The
 * parser descends from the conditional through the operator levels to single operands and computes
 * as it goes, with no tree in between. Every value is text, and turns into a number only where an
 * operator needs one.
 */
#include "assets/expression.h"

#include <cctype>
#include <cmath>

namespace qz::assets {

namespace {

/// Binary operators from the loosest to the tightest; a longer one comes before its prefix.
const std::vector<std::vector<std::string_view>> kOperators = {
    {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

std::string fromBool(bool value) {
    return value ? "1" : "0";
}

// Numbers compare by value, so 03 equals 3; anything else must match as text.
bool areEqual(const std::string& left, const std::string& right) {
    const auto number = parseNumber(left);
    return left == right || (number && number == parseNumber(right));
}

// Each comparison also serves its opposite: for 3 >= 3, "left < right" is false and so is "op is
// <", and the two being equal gives 1.
std::string calculate(std::string_view op, double left, double right) {
    if (op == "<" || op == ">=")
        return fromBool((left < right) == (op == "<"));
    if (op == ">" || op == "<=")
        return fromBool((left > right) == (op == ">"));
    if (op == "+" || op == "-")
        return toText(op == "+" ? left + right : left - right);
    if (op == "*")
        return toText(left * right);
    if (right == 0)
        throw Error("division by zero");
    // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1/3) = -1 + 3 = 2.
    return toText(op == "/" ? left / right : left - right * std::floor(left / right));
}

std::string applyOperator(std::string_view op, const std::string& left, const std::string& right) {
    if (op == "||")
        return fromBool(isTrue(left) || isTrue(right));
    if (op == "&&")
        return fromBool(isTrue(left) && isTrue(right));
    if (op == "==" || op == "!=")
        return fromBool(areEqual(left, right) == (op == "=="));
    // Plus joins unless both sides are numbers: 'a' + 03 gives a03, while 1 + 03 gives 4.
    if (op == "+" && !(parseNumber(left) && parseNumber(right)))
        return left + right;
    return calculate(op, toNumber(left), toNumber(right));
}

/// Evaluates while it parses. With `live` false it only passes over a branch not taken.
class Parser {
public:
    Parser(std::string_view text, Scope& scope) : mRest(text), mScope(scope) {}

    std::string whole() {
        std::string value = conditional(true);
        if (!trim(mRest).empty())
            throw Error("unexpected '" + std::string(mRest) + "'");
        return value;
    }

private:
    // Drops leading blanks even when the token does not match. named relies on this, as it reads
    // from the first character on.
    bool accept(std::string_view token) {
        mRest = trim(mRest);
        if (!mRest.starts_with(token))
            return false;
        mRest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            throw Error("expected '" + std::string(token) + "'");
    }

    // A length past the end, as when a closing quote is missing, takes all that is left; the
    // expect after it then reports the fault.
    std::string take(std::size_t length) {
        std::string text(mRest.substr(0, length));
        mRest.remove_prefix(text.size());
        return text;
    }

    // Both branches must be parsed to find where the expression ends, but only the chosen one is
    // live. So with an empty x, "x != '' ? x/2 : 0" never tries the division. A branch may itself
    // be a conditional.
    std::string conditional(bool live) {
        std::string condition = binary(0, live);
        if (!accept("?"))
            return condition;
        const bool first = isTrue(condition);
        std::string whenTrue = conditional(live && first);
        expect(":");
        std::string whenFalse = conditional(live && !first);
        return first ? whenTrue : whenFalse;
    }

    std::string_view acceptOperator(std::size_t level) {
        for (const std::string_view op : kOperators[level])
            if (accept(op))
                return op;
        return {};
    }

    // The loop folds from the left, so 8 / 4 / 2 is (8 / 4) / 2 = 1. The right side of || and &&
    // is evaluated even when the left one settles the result; only a conditional skips anything.
    std::string binary(std::size_t level, bool live) {
        if (level == kOperators.size())
            return operand(live);
        std::string left = binary(level + 1, live);
        for (auto op = acceptOperator(level); !op.empty(); op = acceptOperator(level)) {
            const std::string right = binary(level + 1, live);
            left = live ? applyOperator(op, left, right) : "0";
        }
        return left;
    }

    std::string operand(bool live) {
        if (accept("-")) {
            const std::string value = operand(live);
            // A passed-over operand may not be a number, so it is not converted.
            return live ? toText(-toNumber(value)) : "0";
        }
        if (accept("!"))
            return fromBool(!isTrue(operand(live)));
        if (accept("(")) {
            std::string value = conditional(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string text = take(mRest.find('\''));
            expect("'");
            return text;
        }
        return named(live);
    }

    std::string named(bool live) {
        // Bytes from 0x80 up let names hold UTF-8 characters, and the dot lets numbers such as 0.5
        // through.
        const auto isNamePart = [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '.' || c >= 0x80;
        };
        std::size_t length = 0;
        while (length < mRest.size() && isNamePart(static_cast<unsigned char>(mRest[length])))
            ++length;
        if (length == 0)
            throw Error("expected a value");
        std::string name = take(length);
        if (accept("("))
            return call(name, live);
        // A number is returned as written, so 03 keeps its zero until something calculates with
        // it.
        if (!live || parseNumber(name))
            return name;
        const auto found = mScope.variables.find(name);
        if (found == mScope.variables.end())
            throw Error("unknown variable '" + name + "'");
        return found->second;
    }

    // Needs at least one argument: for "f()" the operand finds no name before the parenthesis and
    // throws.
    std::string call(const std::string& name, bool live) {
        Words arguments;
        do
            arguments.push_back(conditional(live));
        while (accept(","));
        expect(")");
        return live ? callFunction(name, arguments, mScope) : "0";
    }

    std::string_view mRest;
    Scope& mScope;
};

} // namespace

std::string evaluate(std::string_view expression, Scope& scope) {
    // The whole text is tried as a name first, so a variable wins here even if its name would
    // parse as a number or a calculation.
    if (const auto found = scope.variables.find(expression); found != scope.variables.end())
        return found->second;
    try {
        return Parser(expression, scope).whole();
    } catch (const Error& error) {
        throw Error(std::string(error.what()) + " in {" + std::string(expression) + "}");
    }
}

// Empty text and any zero, such as 0.0, are false; all other text is true, including words.
bool isTrue(std::string_view value) {
    return !value.empty() && parseNumber(value) != 0.0;
}

// Values are not scanned again, so braces in them stay as they are. A doubled opening brace gives
// a single one: "{{n}" becomes "{n}". An expression ends at the first closing brace, even one
// inside quotes.
std::string substitute(std::string_view text, Scope& scope) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        if (text.starts_with('{')) {
            result += '{';
            text.remove_prefix(1);
            continue;
        }
        const auto close = text.find('}');
        if (close == text.npos)
            throw Error("a brace is not closed");
        result += evaluate(text.substr(0, close), scope);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

} // namespace qz::assets
