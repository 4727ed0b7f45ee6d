#pragma once

#include "table_rules/datum.h"

#include <functional>
#include <map>
#include <optional>

namespace qz::table_rules {

/// The values and functions that all rules files share. A value is worked out when it is first
/// asked for, so the order of files and of definitions does not matter.
class Globals {
public:
    using Function = std::function<Datum(const Datum::List& arguments)>;

    void defineValue(const std::string& name, std::function<Datum()> compute);
    void defineFunction(const std::string& name, std::size_t arity, Function function);

    const Datum& value(const std::string& name);
    Datum call(const std::string& name, const Datum::List& arguments);

private:
    struct LazyValue {
        std::function<Datum()> compute;
        std::optional<Datum> result;
        bool started = false;
    };
    struct Callable {
        std::size_t arity;
        Function function;
        bool running = false;
    };

    std::map<std::string, LazyValue> mValues;
    std::map<std::string, Callable> mFunctions;
};

/// The names that an expression sees: its own, those of the enclosing scopes, then the globals.
class Scope {
public:
    explicit Scope(Globals& globals) : mGlobals(globals) {}

    /// An empty scope inside this one, which must outlive it.
    Scope nested() const;
    /// Gives a name its value, replacing an earlier one of this scope.
    void bind(const std::string& name, Datum value);
    const Datum& lookUp(const std::string& name) const;

    const Datum::Record& bindings() const { return mBindings; }
    Globals& globals() const { return mGlobals; }

private:
    Globals& mGlobals;
    const Scope* mOuter = nullptr;
    Datum::Record mBindings;
};

} // namespace qz::table_rules
