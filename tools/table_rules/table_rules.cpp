/*
 * Expands rules in two phases. First the top-level lists and lets of all files go into Globals as
 * lazy definitions, and the other lines are set aside; then those lines are compiled into nested
 * Statement closures and run against one Output. Scopes carry names down into blocks, while Output
 * gathers sheets and recipes across all of them. atPlace() wraps both compiling and running, so
 * that mistakes in either phase name their line.
 */
#include "table_rules/table_rules.h"

#include "table_rules/builtins.h"
#include "table_rules/outline.h"
#include "table_rules/parser.h"
#include "table_rules/sheet.h"

namespace qz::table_rules {
namespace {

/// What the statements write to while they run.
struct Output {
    // Keyed by file name, so rows from different rules and files can add to the same sheet.
    std::map<std::string, Sheet> sheets;
    std::vector<RecipeLine> recipes;
    Sheet* openSheet = nullptr; ///< set inside a `row`
};

using Statement = std::function<void(Scope&, Output&)>;

/// A mistake that already names its line.
class PlacedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Puts the place in front of a RuleError. A PlacedError is not a RuleError and passes through
// outer calls unchanged, so the innermost line is the one reported.
template <typename Work>
auto atPlace(const std::string& place, const Work& work) {
    try {
        return work();
    } catch (const RuleError& error) {
        throw PlacedError(place + ": " + error.what());
    }
}

/// Reads "= expression" up to the end of the statement.
Expression assignedValue(Parser& parser) {
    parser.expect("=");
    Expression value = parser.expression();
    parser.expectEnd();
    return value;
}

Statement compileBlock(const std::vector<Line>& lines);

Statement compileFor(Parser& parser, const Line& line) {
    const std::string variable = parser.name();
    const std::string counter = parser.accept("at") ? parser.name() : "";
    parser.expect("in");
    const Expression source = parser.expression();
    // The block is compiled once and run for each element. The list is evaluated in the outer
    // scope, before the loop's names exist.
    return [=, body = compileBlock(line.children)](Scope& scope, Output& output) {
        const Datum elements = source(scope);
        Scope inner = scope.nested();
        double position = 0;
        for (const Datum& element : elements.list()) {
            inner.bind(variable, element);
            // Positions count from 1, because the increment comes before the binding.
            inner.bind(counter, Datum(++position));
            body(inner, output);
        }
    };
}

Statement compileIf(Parser& parser, const Line& line) {
    const Expression condition = parser.expression();
    return [=, body = compileBlock(line.children)](Scope& scope, Output& output) {
        if (condition(scope).holds())
            body(scope, output);
    };
}

Statement compileRow(Parser& parser, const Line& line) {
    const std::string file = parser.name() + ".csv";
    return [=, body = compileBlock(line.children)](Scope& scope, Output& output) {
        if (output.openSheet)
            throw RuleError("a row stands inside a row");
        // The sheet is created by its first row. The pointer stays good while other sheets are
        // added, since a std::map does not move its elements.
        output.openSheet = &output.sheets[file];
        output.openSheet->addRow();
        body(scope, output);
        output.openSheet = nullptr;
    };
}

Statement compileLet(Parser& parser) {
    const std::string name = parser.name();
    // The value is worked out before the name is bound, so "let n = n + 1" can read an outer n: if
    // that is 2, the name becomes 3 in this block, and the outer one stays 2.
    return [name, value = assignedValue(parser)](Scope& scope, Output&) {
        scope.bind(name, value(scope));
    };
}

Statement compileArt(Parser& parser, const Line& line) {
    // The place travels with the recipe, so that its text can be traced back to the rule.
    return [place = line.place, recipe = parser.restAsTemplate()](Scope& scope, Output& output) {
        output.recipes.push_back({place, recipe(scope).text()});
    };
}

/// `Column = value` or `Column[n] = value`; a semicolon leads to the next cell.
Statement compileCells(Parser& parser) {
    const std::string stem = parser.name();
    std::vector<Expression> suffixes;
    while (parser.accept("[")) {
        suffixes.push_back(parser.expression());
        parser.expect("]");
    }
    parser.expect("=");
    const Expression value = parser.expression();
    // The rest of the line is compiled by recursion, and each cell runs the next one after setting
    // its own.
    const Statement next = parser.accept(";") ? compileCells(parser) : nullptr;
    return [=](Scope& scope, Output& output) {
        if (!output.openSheet)
            throw RuleError("the cell '" + stem + "' stands outside a row");
        // The suffixes are joined to the stem as text, so Name["De"] sets the column NameDe.
        std::string column = stem;
        for (const Expression& suffix : suffixes)
            column += suffix(scope).text();
        output.openSheet->set(column, value(scope).text());
        if (next)
            next(scope, output);
    };
}

// Peeks with a parser of its own, so the caller's parser still starts at the keyword. The answer
// decides whether indented lines are statements or a continuation.
bool opensBlock(const Line& line) {
    Parser parser(line.text);
    return parser.accept("for") || parser.accept("if") || parser.accept("row");
}

// Keywords are tried before cells, but only as whole words: "rowCount = 1" still sets a cell.
Statement compileByKeyword(Parser& parser, const Line& line) {
    if (parser.accept("for"))
        return compileFor(parser, line);
    if (parser.accept("if"))
        return compileIf(parser, line);
    if (parser.accept("row"))
        return compileRow(parser, line);
    if (parser.accept("let"))
        return compileLet(parser);
    if (parser.accept("art"))
        return compileArt(parser, line);
    return compileCells(parser);
}

Statement compileStatement(const Line& line) {
    const Statement statement = atPlace(line.place, [&] {
        // A block's children are compiled as separate statements, so only its own line is parsed
        // here. For other statements the children are part of the text. The text may be local,
        // because the compiled closures keep nothing of it by reference.
        const std::string text = opensBlock(line) ? line.text : line.joined();
        Parser parser(text);
        Statement compiled = compileByKeyword(parser, line);
        parser.expectEnd();
        return compiled;
    });
    return [statement, place = line.place](Scope& scope, Output& output) {
        atPlace(place, [&] { statement(scope, output); });
    };
}

Statement compileBlock(const std::vector<Line>& lines) {
    std::vector<Statement> statements;
    for (const Line& line : lines)
        statements.push_back(compileStatement(line));
    // Each run gets a fresh scope, so a "let" is visible to the later statements of its block but
    // not after it or in the next round of a loop.
    return [statements](Scope& scope, Output& output) {
        Scope inner = scope.nested();
        for (const Statement& statement : statements)
            statement(inner, output);
    };
}

/// A `list`: a heading with entries, or `from` another list, and the `with` lines that derive
/// further fields.
class ListDefinition {
public:
    explicit ListDefinition(const Line& list) : mPlace(list.place) {
        for (const Line& line : list.children)
            atPlace(line.place, [&] { read(line); });
    }

    // Runs when the list is first asked for. Elements of the source come first, then the written
    // entries, and append() numbers them in one sequence.
    Datum build(Globals& globals) const {
        Datum::List records;
        if (mSource) {
            atPlace(mPlace, [&] {
                const Datum elements = mSource(Scope(globals));
                // An element of the source is treated as an entry with a single cell, whose
                // heading is the name given after "from".
                for (const Datum& element : elements.list())
                    append(records, {element}, globals);
            });
        }
        for (const Line& entry : mEntries) {
            Datum::List cells;
            for (const std::string& cell : entry.cells())
                cells.push_back(Datum::fromCell(cell));
            atPlace(entry.place, [&] { append(records, cells, globals); });
        }
        return Datum(std::move(records));
    }

private:
    // Sorts the lines by form. "with" is accepted anywhere; "from" only while there is no heading;
    // the first other line becomes the heading, and later ones must have as many cells as it has.
    void read(const Line& line) {
        const std::string text = line.joined();
        Parser parser(text);
        if (parser.accept("with")) {
            const std::string field = parser.name();
            mDerived.emplace_back(field, assignedValue(parser));
        } else if (mHeading.empty() && parser.accept("from")) {
            mHeading = {parser.name()};
            parser.expect("in");
            mSource = parser.expression();
            parser.expectEnd();
        } else if (mHeading.empty()) {
            mHeading = line.cells();
        } else if (line.cells().size() != mHeading.size()) {
            throw RuleError("expected " + std::to_string(mHeading.size()) + " cells");
        } else {
            mEntries.push_back(line);
        }
    }

    void append(Datum::List& records, const Datum::List& cells, Globals& globals) const {
        Scope fields(globals);
        for (std::size_t column = 0; column < cells.size(); ++column)
            fields.bind(mHeading[column], cells[column]);
        // The index is that of the record about to be added: with two records present it is 3. It
        // is bound before the derived fields so that they can use it.
        fields.bind("index", Datum(static_cast<double>(records.size() + 1)));
        // Derived fields are computed in the order written, so each can use those before it. One
        // that reuses a column's name replaces the cell: "with Cost = Cost * 2" turns 3 into 6.
        for (const auto& [field, value] : mDerived)
            fields.bind(field, value(fields));
        records.emplace_back(fields.bindings());
    }

    std::string mPlace;
    std::vector<std::string> mHeading;
    std::vector<Line> mEntries;
    Expression mSource;
    std::vector<std::pair<std::string, Expression>> mDerived;
};

void defineList(Globals& globals, Parser& parser, const Line& line) {
    // The list is read now, so a malformed line is reported even if nothing uses the list, but its
    // records are built on first use. The closure refers to globals, which must outlive it.
    globals.defineValue(parser.name(),
                        [&globals, list = ListDefinition(line)] { return list.build(globals); });
}

void defineValueOrFunction(Globals& globals, Parser& parser, const Line& line) {
    const std::string name = parser.name();
    std::vector<std::string> parameters;
    if (parser.accept("(")) {
        do {
            parameters.push_back(parser.name());
        } while (parser.accept(","));
        parser.expect(")");
    }
    // The body sees its parameters and the globals, not the names of the place that calls it.
    // Mistakes in it are reported at the definition.
    const auto function = [&globals, parameters, place = line.place,
                           body = assignedValue(parser)](const Datum::List& arguments) {
        Scope scope(globals);
        // Globals::call() has already checked the number of arguments, so each parameter has one.
        for (std::size_t i = 0; i < parameters.size(); ++i)
            scope.bind(parameters[i], arguments[i]);
        return atPlace(place, [&] { return body(scope); });
    };
    // Without parameters the result is computed once and kept; with them the body runs at every
    // call.
    if (parameters.empty())
        globals.defineValue(name, [function] { return function({}); });
    else
        globals.defineFunction(name, parameters.size(), function);
}

/// Takes a top-level `list` or `let` into the globals; false for any other line.
bool define(Globals& globals, const Line& line) {
    const std::string text = line.joined();
    Parser parser(text);
    if (parser.accept("list"))
        defineList(globals, parser, line);
    else if (parser.accept("let"))
        defineValueOrFunction(globals, parser, line);
    else
        return false;
    return true;
}

} // namespace

Expansion expand(const std::map<std::string, std::string>& files) {
    Globals globals;
    defineBuiltins(globals);
    std::vector<Line> statements;
    // The map yields files in order of their names, which is therefore the order in which
    // statements run and recipes are listed.
    for (const auto& [name, source] : files) {
        for (Line& line : readOutline(name, source)) {
            // No definition is evaluated here, so a rule can use names that a later line or file
            // defines.
            if (!atPlace(line.place, [&] { return define(globals, line); }))
                statements.push_back(std::move(line));
        }
    }

    Scope scope(globals);
    Output output;
    // All statements are compiled before the first one runs, so a syntax mistake in any of them
    // shows up before there is output.
    compileBlock(statements)(scope, output);

    Expansion expansion{{}, std::move(output.recipes)};
    for (const auto& [file, sheet] : output.sheets)
        expansion.tables[file] = sheet.toCsv();
    return expansion;
}

} // namespace qz::table_rules
