// What a loader file is made of: the routines that the manifest's Load and Check cells name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/format.h"
#include "settings/cells.h"
#include "settings/stored_table.h"

namespace qz::settings {

/// The table's rows; refuses a table that another kind of loader has built.
void* expectRows(const StoredTable& table, const std::type_info& type);

template <typename Rows>
Rows& expectRows(const StoredTable& table) {
    return *static_cast<Rows*>(expectRows(table, typeid(Rows)));
}

/// Adds the rows of one file to the table that the earlier files of its KeyName have built. It
/// reads no other table, so that tables may load in any order.
struct Loader {
    /// `addRow` runs for each data row, and then `finish`, if there is one.
    template <typename Rows>
    Loader(void (*addRow)(const Cells&, Rows&), void (*finish)(Rows&) = nullptr)
        : makeTable(&StoredTable::make<Rows>) {
        load = [addRow, finish](const CMetaCsv& csv, const StoredTable& table) {
            Rows& rows = expectRows<Rows>(table);
            for (int row = 0; row < csv.getRowNum(); ++row)
                addRow(Cells(csv, row), rows);
            if (finish)
                finish(rows);
        };
    }

    StoredTable (*makeTable)();
    std::function<void(const CMetaCsv&, const StoredTable&)> load;
};

/// Looks over a whole table once all are loaded, and throws a Refusal at the first fault.
struct Checker {
    template <typename Rows>
    Checker(void (*routine)(const Rows&))
        : check([routine](const StoredTable& table) { routine(expectRows<Rows>(table)); }) {}

    std::function<void(const StoredTable&)> check;
};

/// The routines of one loader file. Defining one at namespace scope makes them known to the
/// manifest as "routine" or "module.routine".
struct Routines {
    Routines(std::string_view module, std::map<std::string_view, Loader> loaders,
             std::map<std::string_view, Checker> checkers = {});

    std::map<std::string_view, Loader> loaders;
    std::map<std::string_view, Checker> checkers;
};

/// Null when the cell names no such routine.
const Loader* findLoader(std::string_view cell);
const Checker* findChecker(std::string_view cell);

inline constexpr std::string_view kRepeatedId = "重复的提示 Id：%s";

/// A new row under the key. A repeated key refuses the file with `complaint`.
template <typename Row>
Row& addUnique(std::map<int, Row>& rows, int key, std::string_view complaint = kRepeatedId) {
    const auto [entry, added] = rows.try_emplace(key);
    if (!added)
        throw Refusal(qz::format(complaint, key));
    return entry->second;
}

/// A new row under the cell `Id`, with its `id` filled in.
template <typename Row>
Row& addById(std::map<int, Row>& rows, const Cells& cells,
             std::string_view complaint = kRepeatedId) {
    const int id = cells.integer("Id");
    Row& row = addUnique(rows, id, complaint);
    row.id = id;
    return row;
}

} // namespace qz::settings
