/*
 * Resolves names while expressions run. A Scope searches its own bindings, then the enclosing
 * scopes, and at last the Globals, which compute a value once and keep it but run a function at
 * every call. Circular definitions end in a RuleError instead of endless recursion.
 */
#include "table_rules/scope.h"

namespace qz::table_rules {

void Globals::defineValue(const std::string& name, std::function<Datum()> compute) {
    if (!mValues.emplace(name, LazyValue{std::move(compute), std::nullopt}).second)
        throw RuleError("'" + name + "' is defined twice");
}

void Globals::defineFunction(const std::string& name, std::size_t arity, Function function) {
    if (!mFunctions.emplace(name, Callable{arity, std::move(function)}).second)
        throw RuleError("'" + name + "' is defined twice");
}

const Datum& Globals::value(const std::string& name) {
    const auto found = mValues.find(name);
    if (found == mValues.end())
        throw RuleError("unknown name '" + name + "'");
    LazyValue& lazy = found->second;
    if (!lazy.result) {
        // Being started without a result means that the computation has come back to itself: with
        // a = b and b = a, asking for a reaches a again through b.
        if (std::exchange(lazy.started, true))
            throw RuleError("'" + name + "' depends on itself");
        lazy.result = lazy.compute();
    }
    return *lazy.result;
}

Datum Globals::call(const std::string& name, const Datum::List& arguments) {
    const auto found = mFunctions.find(name);
    if (found == mFunctions.end())
        throw RuleError("unknown function '" + name + "'");
    Callable& callable = found->second;
    if (arguments.size() != callable.arity)
        throw RuleError("'" + name + "' takes " + std::to_string(callable.arity) + " arguments");
    // The flag covers only the running body, so recursion is refused, but f(f(1)) works: the inner
    // call ends before the outer one begins.
    if (std::exchange(callable.running, true))
        throw RuleError("'" + name + "' depends on itself");
    Datum result = callable.function(arguments);
    callable.running = false;
    return result;
}

Scope Scope::nested() const {
    Scope inner(mGlobals);
    inner.mOuter = this;
    return inner;
}

void Scope::bind(const std::string& name, Datum value) {
    // Replacing in place keeps the order of first binding, which bindings() hands on to records.
    for (auto& [boundName, boundValue] : mBindings) {
        if (boundName == name) {
            boundValue = std::move(value);
            return;
        }
    }
    mBindings.emplace_back(name, std::move(value));
}

const Datum& Scope::lookUp(const std::string& name) const {
    for (const auto& [boundName, value] : mBindings) {
        if (boundName == name)
            return value;
    }
    return mOuter ? mOuter->lookUp(name) : mGlobals.value(name);
}

} // namespace qz::table_rules
