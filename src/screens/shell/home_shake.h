#pragma once

#include <map>
#include <optional>

#include "rules/global.h"

namespace qz {

/// The features that a shake at home may lead to, from the table "settings/ui/luckyshake.csv".
class ShakeShortcuts {
public:
    ShakeShortcuts();

    /// By weight, among those open at that level. Nothing when none is.
    std::optional<global::Route> draw(int lv) const;

private:
    struct Row {
        int lvLimit;
        int rate;
        global::Route route;
    };

    std::map<int, Row> mRows;
};

} // namespace qz
