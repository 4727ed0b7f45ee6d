/*
 * Offers a membership test and a fold over the values of a script-style table.
 */
#pragma once

#include "core/trap.h"
#include "core/value.h"

namespace qz::util {

inline bool is_include(const Value& table, const Value& wanted) {
    for (const Value& value : table.values()) {
        // The kind of `wanted` picks the comparison: sameTable for a table, == for anything else.
        if (wanted.isTable() ? value.sameTable(wanted) : value == wanted)
            return true;
    }
    return false;
}

/// Folds the table's values into `result`.
template <class Routine>
Value inject(const Value& array, Value result, Routine calcRoutine) {
    for (const Value& element : array.values()) {
        result = calcRoutine(result, element);
        // Checked after each step, so a bad result stops the fold before the next call receives
        // it; an empty table returns the initial result unchecked.
        require(result.truthy(), "calc_routine must return a number value");
    }
    return result;
}

} // namespace qz::util
