/*
 * Runs text templates line by line, expanding loops, choices and expressions, and hands the
 * results to two callbacks. The constructor first parses every file of a folder, then works out a
 * version for each template from the hashes of those it may reach. A run builds a fresh scope from
 * the declared defaults and the layer's options, and an Interpreter walks the body by line index.
 * Plain lines go to one callback, and layers named by @use go to the other, which decides what
 * becomes of them.
 */
#include "assets/templates.h"

#include <cmath>

namespace qz::assets {

namespace {

// Empty for a plain line. The view points into `line.text`, so the line must outlive it.
std::string_view directiveOf(const Line& line) {
    if (!line.text.starts_with('@'))
        return {};
    return std::string_view(line.text).substr(0, line.text.find(' '));
}

std::string_view argumentOf(const Line& line) {
    return trim(std::string_view(line.text).substr(directiveOf(line).size()));
}

// Only the first separator counts: "a = b == c" cut at "=" gives "a" and "b == c".
std::pair<std::string, std::string> cut(std::string_view text, std::string_view separator) {
    const auto found = text.find(separator);
    if (found == text.npos)
        throw Error("expected '" + std::string(separator) + "'");
    return {std::string(trim(text.substr(0, found))),
            std::string(trim(text.substr(found + separator.size())))};
}

class Interpreter {
public:
    Interpreter(const std::vector<Line>& lines, Scope& scope, const TemplateOutput& output)
        : mLines(lines), mScope(scope), mOutput(output) {}

    // Covers the lines from `first` up to but not including `end`. A block returns the index of
    // the line that closes it, and the increment steps past that. Blocks are not wrapped in `at`
    // here, because they add places themselves; wrapping them would put the head's place before
    // every error in their bodies.
    void run(std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            const std::string_view directive = directiveOf(mLines[i]);
            if (directive == "@for")
                i = runLoop(i);
            else if (directive == "@if")
                i = runChoice(i);
            else
                at(mLines[i].place, [&] { runLine(mLines[i]); });
        }
    }

private:
    /// The @elif, @else or @end that closes the block opened at `start`.
    std::size_t blockEnd(std::size_t start) const {
        // Counts the blocks opened inside this one, so that an inner @else or @end is passed over.
        // Only at depth 0 does such a line belong to `start`.
        int depth = 0;
        for (std::size_t i = start + 1; i < mLines.size(); ++i) {
            const std::string_view directive = directiveOf(mLines[i]);
            if (depth == 0 && (directive == "@end" || directive == "@else" || directive == "@elif"))
                return i;
            depth += (directive == "@for" || directive == "@if") - (directive == "@end");
        }
        throw Error(mLines[start].place + ": @end is missing");
    }

    long integer(std::string_view expression) {
        return std::lround(std::floor(toNumber(evaluate(expression, mScope))));
    }

    std::size_t runLoop(std::size_t start) {
        const std::size_t end = blockEnd(start);
        std::string variable;
        const auto [first, last] = at(mLines[start].place, [&] {
            const auto [name, range] = cut(argumentOf(mLines[start]), " in ");
            const auto [from, to] = cut(range, "..");
            variable = name;
            return std::pair{integer(from), integer(to)};
        });
        // Both bounds are included and were evaluated once, before the first pass: 1..3 runs three
        // times, 3..2 not at all. The variable stays in the scope afterwards with its last value.
        for (long i = first; i <= last; ++i) {
            mScope.variables[variable] = std::to_string(i);
            run(start + 1, end);
        }
        return end;
    }

    bool holds(const Line& branch) {
        return directiveOf(branch) == "@else" ||
               at(branch.place, [&] { return isTrue(evaluate(argumentOf(branch), mScope)); });
    }

    // Walks from the @if over each @elif and @else to the @end, as blockEnd also accepts a branch
    // line as its start. Once a branch is chosen, later conditions are not even evaluated, so they
    // cannot fail.
    std::size_t runChoice(std::size_t branch) {
        bool chosen = false;
        while (directiveOf(mLines[branch]) != "@end") {
            const std::size_t end = blockEnd(branch);
            if (!chosen && holds(mLines[branch])) {
                chosen = true;
                run(branch + 1, end);
            }
            branch = end;
        }
        return branch;
    }

    void runLine(const Line& line) {
        const std::string_view directive = directiveOf(line);
        if (directive.empty()) {
            mOutput.line(substitute(line.text, mScope));
        } else if (directive == "@let") {
            const auto [name, expression] = cut(argumentOf(line), "=");
            mScope.variables[name] = evaluate(expression, mScope);
        } else if (directive == "@use") {
            // Splitting comes before substituting, so a value that contains blanks stays within
            // its word.
            Words words = splitWords(argumentOf(line));
            for (std::string& word : words)
                word = substitute(word, mScope);
            for (Layer& layer : parseLayers(words, 0))
                mOutput.use(std::move(layer));
        } else if (directive == "@fail") {
            throw Error(substitute(argumentOf(line), mScope));
        } else {
            throw Error("unexpected " + std::string(directive));
        }
    }

    const std::vector<Line>& mLines;
    Scope& mScope;
    const TemplateOutput& mOutput;
};

} // namespace

std::vector<Layer> parseLayers(const Words& words, std::size_t first) {
    std::vector<Layer> layers;
    Words current;
    // The extra turn at words.size() acts as a closing "+" and stores the last layer. "a x=1 + b"
    // gives two layers; an empty list or a trailing "+" throws.
    for (std::size_t i = first; i <= words.size(); ++i) {
        if (i < words.size() && words[i] != "+") {
            current.push_back(words[i]);
            continue;
        }
        if (current.empty())
            throw Error("expected the name of a template");
        layers.push_back({current[0], Options(current, 1)});
        current.clear();
    }
    return layers;
}

Templates::Templates(const std::filesystem::path& folder, const Palette& palette,
                     const IconSet& icons)
    : mPalette(palette), mIcons(icons) {
    for (const std::string& file : listFiles(folder)) {
        const std::filesystem::path path = folder / file;
        if (!mTemplates.emplace(path.stem().string(), parse(path)).second)
            throw Error(path.string() + ": another template has this name");
    }
    // Needs all templates parsed, since any may use any other. The set includes the template
    // itself and is sorted, so the version does not depend on the order of the @use lines.
    for (auto& [name, entry] : mTemplates) {
        std::set<std::string> used;
        collectUsed(name, used);
        for (const std::string& other : used)
            entry.version += other + find(other).textHash;
    }
}

Templates::Template Templates::parse(const std::filesystem::path& file) {
    const std::string text = readFile(file);
    Template result;
    result.textHash = fingerprint(text);
    for (const Line& line : splitLines(text, file.string())) {
        // Taken out of the body wherever it stands, even inside a block. If a parameter is
        // declared twice, the first default is kept.
        if (directiveOf(line) == "@param") {
            const auto options = at(line.place, [&] { return Options(splitWords(line.text), 1); });
            result.defaults.insert(options.values().begin(), options.values().end());
        } else if (directiveOf(line) == "@size") {
            result.size = argumentOf(line);
        } else {
            result.body.push_back(line);
        }
    }
    return result;
}

void Templates::collectUsed(const std::string& name, std::set<std::string>& used) const {
    // Ends the recursion when templates use each other in a circle.
    if (!used.insert(name).second)
        return;
    for (const Line& line : find(name).body) {
        if (directiveOf(line) != "@use")
            continue;
        const Words words = at(line.place, [&] { return splitWords(line.text); });
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (i > 1 && words[i - 1] != "+")
                continue;
            // "land_{kind}" may be any template that starts with "land_".
            const auto brace = words[i].find('{');
            // Without a brace `brace` is npos and the whole names must match. A word that starts
            // with a brace matches every template. An unknown name is passed over here and throws
            // in `find` when it is run.
            for (const auto& [other, entry] : mTemplates)
                if (other.substr(0, brace) == words[i].substr(0, brace))
                    collectUsed(other, used);
        }
    }
}

const Templates::Template& Templates::find(const std::string& name) const {
    const auto found = mTemplates.find(name);
    if (found == mTemplates.end())
        throw Error("no template '" + name + "'");
    return found->second;
}

Scope Templates::scopeFor(const Layer& layer) const {
    Scope scope{mPalette, mIcons, find(layer.name).defaults};
    // Only parameters with a declared default may be set, which catches misspelled keys.
    for (const auto& [key, value] : layer.options.values()) {
        if (!scope.variables.contains(key))
            throw Error("template '" + layer.name + "' has no parameter '" + key + "'");
        scope.variables[key] = value;
    }
    // Runs after the options are applied, so a seed given by the layer replaces the default. The
    // cast makes bytes above 127 count alike whether char is signed or not.
    if (const auto seed = scope.variables.find("seed"); seed != scope.variables.end())
        for (const char c : seed->second)
            scope.randomState = scope.randomState * 131 + static_cast<unsigned char>(c);
    return scope;
}

void Templates::run(const Layer& layer, const Variables& extra,
                    const TemplateOutput& output) const {
    constexpr int kDeepestUse = 16;
    thread_local int depth = 0;
    // The destructor lowers the depth on every way out, including the throw just below; otherwise
    // one failure would count against later runs on this thread.
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } nesting;
    if (depth > kDeepestUse)
        throw Error("template '" + layer.name + "' uses itself");

    Scope scope = scopeFor(layer);
    // `insert` leaves existing keys alone, so a parameter wins over an extra variable of the same
    // name.
    scope.variables.insert(extra.begin(), extra.end());
    const std::vector<Line>& body = find(layer.name).body;
    Interpreter(body, scope, output).run(0, body.size());
}

std::optional<Pair> Templates::naturalSize(const Layer& layer) const {
    const std::string& size = find(layer.name).size;
    if (size.empty())
        return std::nullopt;
    // This scope lacks the extra variables of `run`, so a size can depend on parameters only.
    Scope scope = scopeFor(layer);
    return toPair(substitute(size, scope), 'x');
}

const std::string& Templates::version(const std::string& name) const {
    return find(name).version;
}

} // namespace qz::assets
