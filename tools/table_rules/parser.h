#pragma once

#include "table_rules/scope.h"

namespace qz::table_rules {

/// A parsed expression, ready to be worked out in any scope.
using Expression = std::function<Datum(const Scope&)>;

/// Reads the names, signs and expressions of one statement from left to right.
/// Every operation throws RuleError when the text does not hold what it asks for.
class Parser {
public:
    /// The text must outlive the parser, but not the expressions that it returns.
    explicit Parser(std::string_view text) : mRest(text) {}

    /// Takes a sign or a whole word when it comes next.
    bool accept(std::string_view token);
    void expect(std::string_view token);
    void expectEnd();

    std::string name();
    Expression expression();
    /// All that is left, as a text in which each {expression} is filled in.
    Expression restAsTemplate();

private:
    Expression binary(int tightness);
    Expression unary();
    Expression postfix();
    Expression primary();
    Expression numeral();
    Expression listOrComprehension();
    Expression textTemplate(bool quoted);
    std::vector<Expression> moreElements(Expression first, std::string_view closing);
    void skipBlanks();
    [[noreturn]] void fail(std::string_view wanted) const;

    std::string_view mRest;
};

} // namespace qz::table_rules
