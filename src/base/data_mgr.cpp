/*
 * Keeps all records in one table, where get() fills a gap through set().
 */
#include "base/data_mgr.h"

#include "base/import.h"
#include "core/console.h"

namespace qz::data_mgr {
namespace {

struct State {
    Value allDatas = Value::table();
};
const Module<State> state("base.data_mgr");

} // namespace

Value get(std::string_view name, const Value& fallback) {
    Value stored = state->allDatas[name];
    return stored.truthy() ? stored : set(name, fallback);
}

// Returns `stored` rather than `value`, so a caller that passed nil gets the new table that later
// readers will find. Thus no nil or false is ever stored.
Value set(std::string_view name, const Value& value) {
    Value stored = value.truthy() ? value : Value::table();
    state->allDatas.set(name, stored);
    return stored;
}

void cleanup(std::string_view name) {
    state->allDatas.erase(name);
}

void clear() {
    state->allDatas.clear();
}

void dump() {
    for (const auto& [name, record] : state->allDatas.entries())
        core::print(name.toString() + " = " + record.dump());
}

} // namespace qz::data_mgr
