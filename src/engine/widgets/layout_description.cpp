/*
 * Works a JSON layout out into a tree of control descriptions, with styles, variables, components,
 * includes and repeated copies already resolved. Describer::describe() calls itself for children
 * and components: it substitutes variables in a control's keys, lays them over their styles, gets
 * a base from the control's kind and puts the keys on top. A Scope goes down with each call and
 * carries the place for error messages, the variables and the depth. Values can be changed through
 * const references, so code that edits a table first makes a new one with merged() or
 * Value::table().
 */
#include "engine/widgets/layout_description.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/json.h"
#include "core/strings.h"
#include "core/trap.h"
#include "engine/director.h"
#include "platform/files.h"

namespace qz::engine {
namespace {

constexpr std::string_view kStylesFile = "layouts/styles.json";
constexpr int kMaxDepth = 48;
constexpr int kMaxCopies = 1000;

constexpr std::array kBuiltInKinds{"Panel", "Image", "Label", "Button", "CheckBox", "Bar",
                                   "Field", "List",  "Input", "Scroll", "Pages"};
/// Keys that shape the tree and never reach a control.
constexpr std::array kStructureKeys{"children", "repeat", "each",   "from",       "step", "columns",
                                    "if",       "note",   "params", "components", "name", "styles"};
constexpr std::array kColorKeys{"color", "outlineColor", "fill"};

template <class Names>
bool isAmong(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isKindKey(const std::string& key) {
    // The cast matters because std::isupper is undefined for negative char values, which bytes
    // beyond ASCII may have.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

/// Copies the entries of `top` into `base`; the two ways of placing a control exclude each other.
void overlay(const Value& base, const Value& top) {
    // A style with "corner" under a control with "at" must leave "at" alone; without the erasing,
    // both would reach the control.
    if (top.has("at"))
        base.erase("corner");
    if (top.has("corner"))
        base.erase("at");
    for (const auto& [key, value] : top.entries())
        base.set(key, value);
}

Value merged(const Value& base, const Value& top) {
    // A new table, so neither argument changes. Only the top level is merged: a nested table in
    // `top` replaces the one in `base` whole.
    const Value result = Value::table();
    overlay(result, base);
    overlay(result, top);
    return result;
}

/// "CloseButton" lies in "layouts/components/close_button.json".
std::string componentFile(const std::string& kind) {
    std::string name;
    for (const unsigned char letter : kind) {
        // An underscore goes before each capital but the first, so "UIBox" becomes "u_i_box".
        if (std::isupper(letter) && !name.empty())
            name += '_';
        name += static_cast<char>(std::tolower(letter));
    }
    return "layouts/components/" + name + ".json";
}

std::optional<std::string> readAsset(std::string_view path) {
    // A file that isn't found gives nullopt, and the caller decides: the shared styles may be
    // absent, while a layout or component may not.
    const std::string file = Director::current().locate(std::string(path));
    return file.empty() ? std::nullopt : platform::files::readFile(file);
}

/// What is in force where a control is written.
struct Scope {
    std::string place;
    Value variables;
    int depth = 0;

    Value variable(const std::string& name) const {
        if (!variables.has(name))
            failLayout(place, "unknown variable '" + name + "'");
        return variables[name];
    }

    Value substituteText(std::string text) const {
        // A text that is nothing but "$name" yields the variable itself, so a number or table
        // keeps its type. The whole rest counts as the name, and "$5" stays plain text.
        if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])))
            return variable(text.substr(1));
        for (auto open = text.find("${"); open != text.npos; open = text.find("${", open)) {
            const std::size_t close = text.find('}', open);
            if (close == text.npos)
                failLayout(place, "'${' is not closed");
            const std::string value = variable(text.substr(open + 2, close - open - 2)).toString();
            text.replace(open, close - open + 1, value);
            // Continues behind the inserted value, so a "${" within it isn't expanded. With n =
            // "ab", "x${n}y" becomes "xaby" and the search goes on at 3.
            open += value.size();
        }
        return text;
    }

    Value substitute(const Value& value) const {
        if (value.isString())
            return substituteText(value.asString());
        if (!value.isTable())
            return value;
        // Builds a new table because the source is used again for other copies, with other
        // variables.
        const Value result = Value::table();
        for (const auto& [key, element] : value.entries())
            result.set(key, substitute(element));
        return result;
    }

    Scope deeper() const {
        // Controls, styles, components and includes all go through here, so a cycle among them
        // ends in an error instead of exhausting the stack.
        if (depth >= kMaxDepth)
            failLayout(place, "nested too deeply; does a style or component use itself?");
        return {place, variables, depth + 1};
    }
};

/// Works out the controls of one layout file.
class Describer {
public:
    explicit Describer(const Value& root) {
        const std::optional<std::string> text = readAsset(kStylesFile);
        const Value shared = text ? parseJson(*text, kStylesFile) : Value();
        mColors = shared["colors"];
        // A style in the layout replaces the shared one of the same name entirely; their keys are
        // not mixed.
        mStyles = merged(shared["styles"], root["styles"]);
        // A copy, since definitionOf() adds the components that it loads.
        mComponents = merged({}, root["components"]);
    }

    ControlDescription describe(const Value& source, const Scope& outer) {
        const std::string kind = kindOf(source, outer);
        // The kind's value is the control's name, as in {"Button": "ok"}, and may use the
        // variables of the surrounding scope.
        const std::string name = outer.substitute(source[kind]).toString();
        Scope scope = outer.deeper();
        scope.place += " > " + (name.empty() ? kind : name);

        const Value keys = withStyles(ownKeys(source, scope), scope);
        ControlDescription control = isAmong(kBuiltInKinds, kind) ? builtIn(kind, scope)
                                     : kind == "Include"          ? include(keys, scope)
                                                         : component(kind, name, keys, scope);
        // A "name" key here comes from component() and means that the definition has named the
        // control itself. An Include without a name keeps that of the included root.
        if (!control.keys.has("name") && !(kind == "Include" && name.empty()))
            control.name = name;
        control.keys.erase("name");
        control.place = scope.place;
        // Must come after the kind is worked out: include() and component() take "file" and the
        // parameters out of the keys, which would otherwise end up in the control.
        overlay(control.keys, keys);
        // These children are added after those that a component or an included file brought along.
        // They see the variables of the place where they are written, not the component's
        // parameters.
        for (const Value& child : listAt(source["children"], "children", scope))
            describeCopies(child, scope, control.children);
        return control;
    }

private:
    static std::string kindOf(const Value& source, const Scope& scope) {
        std::vector<std::string> kinds;
        for (const Value& key : source.keys()) {
            if (isKindKey(key.asString()))
                kinds.push_back(key.asString());
        }
        if (kinds.size() != 1)
            failLayout(scope.place, "a control needs exactly one capitalised key, its kind");
        return kinds.front();
    }

    static std::vector<Value> listAt(const Value& list, const std::string& key,
                                     const Scope& scope) {
        // The two counts differ when a table has entries besides its sequence, so {"a": 1} is
        // refused. Nil passes as an empty list.
        if (!list.isNil() && (!list.isTable() || list.length() != list.size()))
            failLayout(scope.place, "'" + key + "' must be a list");
        return list.sequence();
    }

    static Value ownKeys(const Value& source, const Scope& scope) {
        const Value keys = Value::table();
        for (const auto& [key, value] : source.entries()) {
            // The structure keys are left out before substitution, because "children" may use
            // variables, such as a copy's "i", that aren't known yet.
            if (!isKindKey(key.asString()) && !isAmong(kStructureKeys, key.asString()))
                keys.set(key, scope.substitute(value));
        }
        return keys;
    }

    /// The keys over those of their styles.
    Value withStyles(const Value& keys, const Scope& scope) const {
        const Value result = Value::table();
        // Styles apply from left to right and the control's own keys come last: with "big red",
        // red wins over big where both set a key.
        for (const std::string& name : core::split(keys["style"].asString(), " ")) {
            if (name.empty())
                continue;
            if (!mStyles.has(name))
                failLayout(scope.place, "unknown style '" + name + "'");
            // A style may name further styles, which lie beneath its own keys.
            overlay(result, withStyles(mStyles[name], scope.deeper()));
        }
        overlay(result, normalised(keys, scope));
        return result;
    }

    Value normalised(const Value& source, const Scope& scope) const {
        // Copied because the source may be a table in mStyles, which must keep its "style" and
        // "rect" for the next use.
        const Value keys = merged({}, source);
        keys.erase("style");
        if (const Value rect = keys["rect"]; !rect.isNil()) {
            if (rect.length() != 4)
                failLayout(scope.place, "'rect' must be [x, y, width, height]");
            keys.erase("rect");
            // Lists count from 1: [10, 20, 30, 40] gives the corner [10, 20] and the size [30,
            // 40]. Done before the overlay, so that a "rect" also displaces an "at" from a style.
            keys.set("corner", Value::list({rect[1], rect[2]}));
            keys.set("size", Value::list({rect[3], rect[4]}));
        }
        for (const char* key : kColorKeys) {
            // A text that names no known colour is left as it is.
            if (const Value color = keys[key]; color.isString() && mColors.has(color))
                keys.set(key, mColors[color]);
        }
        return keys;
    }

    ControlDescription builtIn(const std::string& kind, const Scope& scope) const {
        // A style named after the kind serves as its default, so "Button" lies under all buttons.
        return {.kind = kind, .keys = withStyles(mStyles[kind], scope)};
    }

    static ControlDescription include(const Value& keys, const Scope& scope) {
        const std::string file = keys["file"].asString();
        keys.erase("file");
        const std::optional<std::string> text = readAsset(file);
        if (!text)
            failLayout(scope.place, "no such layout '" + file + "'");
        const Value root = parseJson(*text, file);
        // The included file gets its own Describer and no variables, so it sees neither the styles
        // nor the components of the file that includes it. The depth carries on, which stops files
        // that include each other.
        return Describer(root).describe(root, {file, {}, scope.depth});
    }

    /// Takes the component's parameters out of `keys`.
    ControlDescription component(const std::string& kind, const std::string& name,
                                 const Value& keys, const Scope& scope) {
        const Value definition = definitionOf(kind, scope);
        // The component sees its parameters and "name", but no variables from where it is used.
        const Scope inside{scope.place, Value::table({{"name", name}}), scope.depth};
        for (const auto& [parameter, fallback] : definition["params"].entries()) {
            // With a parameter "gap" of 10 and a key "gap" of 20, the variable is 20. The key may
            // also have come from a style, as the styles are already merged in.
            inside.variables.set(parameter, keys.has(parameter) ? keys[parameter] : fallback);
            keys.erase(parameter);
        }
        ControlDescription control = describe(definition, inside);
        if (definition.has("name")) {
            control.name = inside.substitute(definition["name"]).toString();
            // Tells the describe() call that asked for this component to keep the name; it erases
            // the key afterwards.
            control.keys.set("name", control.name);
        }
        return control;
    }

    Value definitionOf(const std::string& kind, const Scope& scope) {
        // A definition in the layout itself comes before a component file, and a loaded file is
        // kept, so further uses don't read it again.
        if (!mComponents.has(kind)) {
            const std::string file = componentFile(kind);
            const std::optional<std::string> text = readAsset(file);
            if (!text)
                failLayout(scope.place, "unknown kind '" + kind + "'");
            mComponents.set(kind, parseJson(*text, file));
        }
        return mComponents[kind];
    }

    /// The variables that each copy of a control adds.
    static std::vector<Value> copiesOf(const Value& source, const Scope& scope) {
        // One empty table stands for a single copy without variables of its own.
        if (!source.has("each") && !source.has("repeat"))
            return {Value::table()};
        std::vector<Value> copies = listAt(scope.substitute(source["each"]), "each", scope);
        if (!source.has("each")) {
            // The fallback of -1 makes a value that is no number fail the check below; 0 is
            // allowed and makes no copies.
            const int count = scope.substitute(source["repeat"]).asInt(-1);
            if (count < 0 || count > kMaxCopies)
                failLayout(scope.place, "'repeat' must be a small count");
            copies.resize(static_cast<std::size_t>(count));
        }
        // With "from" 5 and "repeat" 3, "i" is 5, 6 and 7. An "i" in an entry of "each" wins over
        // the counted one.
        double number = scope.substitute(source["from"]).asNumber(1);
        for (Value& copy : copies)
            copy = merged(Value::table({{"i", number++}}), copy);
        return copies;
    }

    void describeCopies(const Value& source, const Scope& scope,
                        std::vector<ControlDescription>& siblings) {
        const Value step = scope.substitute(source["step"]);
        const int columns = scope.substitute(source["columns"]).asInt();
        int made = 0;
        for (const Value& variables : copiesOf(source, scope)) {
            const Scope inside{scope.place, merged(scope.variables, variables), scope.depth};
            const Value condition = inside.substitute(source["if"]);
            if (condition == Value(false) || condition == Value(""))
                continue;
            siblings.push_back(describe(source, inside));
            // With 3 columns and a step of [50, -60], the copy with made = 4 shifts by 50 * (4 %
            // 3) = 50 and -60 * (4 / 3) = -60. Without columns both offsets grow with each copy.
            siblings.back().shift = {step[1].asNumber() * (columns > 0 ? made % columns : made),
                                     step[2].asNumber() * (columns > 0 ? made / columns : made)};
            // Counts only the copies that passed "if", so a dropped one leaves no gap.
            ++made;
        }
    }

    Value mColors;
    Value mStyles;
    Value mComponents;
};

} // namespace

void failLayout(const std::string& place, const std::string& problem) {
    fail(place + ": " + problem);
}

std::string readLayoutFile(std::string_view path) {
    const std::optional<std::string> text = readAsset(path);
    if (!text)
        failLayout(std::string(path), "no such layout");
    return *text;
}

ControlDescription describeLayout(std::string_view json, std::string_view origin) {
    const Value root = parseJson(json, origin);
    // The root starts without variables at depth 0, and error messages begin with the origin.
    return Describer(root).describe(root, {std::string(origin)});
}

} // namespace qz::engine
