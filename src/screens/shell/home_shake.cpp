/*
 * Loads a weighted table of shortcuts once and draws a route from the rows open at a level. If the
 * table cannot be opened there are no rows, and a draw gives nothing.
 */
#include "screens/shell/home_shake.h"

#include "platform/files.h"
#include "platform/random.h"

namespace qz {

ShakeShortcuts::ShakeShortcuts() {
    const std::optional<CMetaCsv> table = platform::files::openCsv("settings/ui/luckyshake.csv");
    for (int row = 0; table && row < table->getRowNum(); ++row) {
        global::Route route{table->getData(row, "Shortcut"), std::nullopt};
        // A negative id stands for a route without a page.
        if (const int page = table->getInt(row, "ActiveId"); page >= 0)
            route.page = static_cast<ActiveType>(page);
        mRows[table->getInt(row, "Id")] = {table->getInt(row, "LvLimit"),
                                           table->getInt(row, "Rate"), std::move(route)};
    }
}

std::optional<global::Route> ShakeShortcuts::draw(int lv) const {
    std::vector<const Row*> open;
    int total = 0;
    for (const auto& [id, row] : mRows) {
        if (row.lvLimit <= lv) {
            open.push_back(&row);
            total += row.rate;
        }
    }

    // The draw starts at 0, which gives the first row one chance more than its weight.
    int seed = platform::random::between(0, total);
    // With weights 10 and 30 the seed runs up to 40: up to 10 takes the first row, anything above
    // takes the second.
    for (const Row* row : open) {
        seed -= row->rate;
        if (seed <= 0)
            return row->route;
    }
    return std::nullopt;
}

} // namespace qz
