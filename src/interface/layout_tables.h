#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "interface/layout_mgr.h"

/// The layout manager's two tables.
namespace qz::layout_mgr {

struct LayoutRow {
    std::string name;
    detail::ScreenType screenType;
    std::string layout;
    std::optional<int> z;
    bool recycle = false;
    bool move = false;
    bool load = false;
};

struct StateRow {
    std::string music;
    /// Each once, in the order of the columns.
    std::vector<std::string> layouts;

    bool shows(std::string_view layout) const;
};

using StateRows = std::map<std::string, StateRow, std::less<>>;

/// In file order. Throws for a file that can't be read, or a class that is not registered.
std::vector<LayoutRow> readLayoutRows(std::string_view path);
StateRows readStateRows(std::string_view path);

} // namespace qz::layout_mgr
