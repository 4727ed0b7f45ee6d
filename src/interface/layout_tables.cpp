/*
 * Turns the two CSV tables into rows for the layout manager. Screen classes register themselves
 * under a name through declareClass(), and readLayoutRow() looks up the `Class` cell among them to
 * find the function that builds the screen. Registration therefore has to come before reading;
 * static objects in the screens' source files see to that.
 */
#include "interface/layout_tables.h"

#include <algorithm>

#include "core/format.h"
#include "core/strings.h"
#include "core/trap.h"
#include "platform/files.h"

namespace qz::layout_mgr {
namespace {

// The state table must have the columns Layout1 to Layout12.
constexpr int kLayoutsPerState = 12;

/// Filled before main() starts, so it cannot be a module's state.
std::map<std::string, detail::ScreenType>& screenClasses() {
    // Created at the first call, so registrations from other source files find it whatever order
    // their statics are built in.
    static std::map<std::string, detail::ScreenType> classes;
    return classes;
}

CMetaCsv openTable(std::string_view path) {
    auto table = platform::files::openCsv(path);
    require(table.has_value(), format("Can't load table: %s", path));
    return std::move(*table);
}

LayoutRow readLayoutRow(const CMetaCsv& table, int row) {
    const std::string& className = table.getData(row, "Class");
    const auto screenClass = screenClasses().find(className);
    if (screenClass == screenClasses().end())
        fail("No such class: " + className);

    const auto z = core::parseNumber(table.getData(row, "Zorder"));
    // A `Zorder` cell that holds no number leaves z unset, and the screen then keeps the z it has.
    // The three flags need the exact text "TRUE"; "true" or "1" counts as false.
    return {.name = table.getData(row, "Name"),
            .screenType = screenClass->second,
            .layout = table.getData(row, "Layout"),
            .z = z ? std::optional(Value(*z).asInt()) : std::nullopt,
            .recycle = table.getData(row, "Recycle") == "TRUE",
            .move = table.getData(row, "Move") == "TRUE",
            .load = table.getData(row, "Load") == "TRUE"};
}

StateRow readStateRow(const CMetaCsv& table, int row) {
    StateRow state{table.getData(row, "Music"), {}};
    for (int column = 1; column <= kLayoutsPerState; ++column) {
        const std::string& layout = table.getData(row, format("Layout%d", column));
        // Empty cells may lie between filled ones. A repeated layout is dropped, or its screen
        // would be entered twice in one switch.
        if (!layout.empty() && !state.shows(layout))
            state.layouts.push_back(layout);
    }
    return state;
}

} // namespace

void detail::declareClass(const char* className, ScreenType type) {
    // emplace keeps the first class registered under a name and ignores later ones.
    screenClasses().emplace(className, type);
}

bool StateRow::shows(std::string_view layout) const {
    return std::find(layouts.begin(), layouts.end(), layout) != layouts.end();
}

std::vector<LayoutRow> readLayoutRows(std::string_view path) {
    const CMetaCsv table = openTable(path);
    std::vector<LayoutRow> rows;
    for (int row = 0; row < table.getRowNum(); ++row)
        rows.push_back(readLayoutRow(table, row));
    return rows;
}

StateRows readStateRows(std::string_view path) {
    const CMetaCsv table = openTable(path);
    StateRows states;
    // A later row replaces an earlier one of the same state, whereas of layouts with equal names
    // the first is used.
    for (int row = 0; row < table.getRowNum(); ++row)
        states.insert_or_assign(table.getData(row, "State"), readStateRow(table, row));
    return states;
}

} // namespace qz::layout_mgr
