/*
 * Loads the tables chosen by the manifest, stores them and answers lookups by name and row type.
 * `init` runs in stages: it groups the manifest's rows by table, builds all tables aside, commits
 * them to the shared state, and only then checks them if asked. A failure in the first two stages
 * returns before the commit, so the stored tables stay as they were.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cmath>

#include "base/import.h"
#include "base/log.h"
#include "core/strings.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "settings/loader.h"
#include "settings/table.h"

namespace qz::settings {
namespace {

using Tables = std::map<std::string, StoredTable, std::less<>>;

struct State {
    Tables tables;
    // Grows with reloads and is emptied only by `uninit`, after which no pointer into old rows may
    // be used.
    Attic attic;
};
const Module<State> state("settings.settings");

/// One row of the manifest.
struct Source {
    std::string label;
    std::string file;
    const Loader* loader = nullptr;
    const Checker* checker = nullptr;

    // Compares all four fields, the routines by address. `readManifest` relies on it to drop
    // repeated rows.
    bool operator==(const Source&) const = default;
};

/// The sources of each table, in the manifest's order.
using Selection = std::map<std::string, std::vector<Source>>;

std::optional<CMetaCsv> open(std::string_view path) {
    std::optional<CMetaCsv> csv = platform::files::openCsv(path);
    if (!csv)
        log::error("faild to load file[%s]!", path);
    return csv;
}

bool isForAny(const Cells& row, const std::vector<std::string>& programs) {
    return std::ranges::any_of(programs, [&](const std::string& program) {
        // One matching column is enough, and "ALL" takes the row without looking at its flags.
        return program == "ALL" || row.flag(program);
    });
}

std::optional<Selection> readManifest(std::string_view programNames) {
    const std::optional<CMetaCsv> manifest = open(kManifestPath);
    if (!manifest)
        return std::nullopt;

    const std::vector<std::string> programs = core::split(core::toUpper(programNames), "+");
    Selection selection;
    for (int index = 0; index < manifest->getRowNum(); ++index) {
        const Cells row(*manifest, index);
        if (!isForAny(row, programs))
            continue;
        const Loader* loader = findLoader(row.text("Load"));
        // An unknown loader refuses the whole manifest, whereas a `Check` cell that resolves to
        // nothing just leaves the source without a check.
        if (!loader) {
            log::error("%s不是有效的csv load函数名，找不到这个函数！", row.text("Load"));
            return std::nullopt;
        }
        const Source source{row.text("Name"), row.text("CsvName"), loader,
                            findChecker(row.text("Check"))};
        // Rows that share a `KeyName` feed one table. The same file listed twice with equal cells
        // is loaded once; otherwise its ids would be refused as repeated.
        std::vector<Source>& sources = selection[row.text("KeyName")];
        if (std::ranges::find(sources, source) == sources.end())
            sources.push_back(source);
    }
    return selection;
}

std::optional<StoredTable> loadTable(const std::vector<Source>& sources) {
    log::must(" >>loading[");
    // The list is never empty, since `readManifest` adds a source whenever it creates an entry.
    // The first loader fixes the row type, and a later loader of another type ends in a `Refusal`
    // below.
    StoredTable table = sources.front().loader->makeTable();
    for (const Source& source : sources) {
        const std::optional<CMetaCsv> csv = open(source.file);
        if (!csv)
            return std::nullopt;
        // Comparing addresses finds the last source, so that labels a and b are logged as "[a,b]".
        log::must("%s%s", source.label, &source == &sources.back() ? "" : ",");
        try {
            source.loader->load(*csv, table);
        } catch (const Refusal& refusal) {
            log::error("%s", refusal.what());
            log::error("load[%s] faild.", source.label);
            return std::nullopt;
        }
    }
    log::must("]");
    return table;
}

std::optional<Tables> loadTables(const Selection& selection) {
    log::must("Start load settings...");
    const double memoryAtStart = platform::heapKilobytes();
    double memory = memoryAtStart;
    Tables tables;
    for (const auto& [name, sources] : selection) {
        std::optional<StoredTable> table = loadTable(sources);
        if (!table)
            return std::nullopt;
        tables.emplace(name, std::move(*table));
        // The new reading goes into `memory` and the old one comes back: from 1000 to 1240 KB logs
        // 240 for this table, and the next one is measured from 1240.
        const double before = std::exchange(memory, platform::heapKilobytes());
        log::must(" memory size： %d KB", std::floor(memory - before));
    }
    log::must("Load settings successed~! use memory size： %d KB", memory - memoryAtStart);
    return tables;
}

void commit(const Tables& fresh, bool inPlace) {
    for (const auto& [name, table] : fresh) {
        // A name not yet stored is simply added. Tables missing from `fresh` stay untouched, so
        // loading one program's tables keeps those of another.
        const auto [stored, added] = state->tables.try_emplace(name, table);
        if (!added)
            stored->second.replaceWith(table, inPlace, state->attic);
    }
}

bool checkTable(const std::string& name, const Checker& checker) {
    log::must("Check setting: %s", name);
    try {
        // `at` finds the table because `commit` has stored every name of the selection. Only a
        // `Refusal` counts as a failed check; any other exception leaves `init`.
        checker.check(state->tables.at(name));
    } catch (const Refusal& refusal) {
        log::error("%s", refusal.what());
        log::must("Check settings:%s FAILED!", name);
        return false;
    }
    log::must("Check settings:%s OK!", name);
    return true;
}

/// Goes on after a failure, so that one run reports every faulty table.
bool checkTables(const Selection& selection) {
    log::must(">> Start check settings ");
    bool allPassed = true;
    for (const auto& [name, sources] : selection) {
        for (const Source& source : sources) {
            if (source.checker && !checkTable(name, *source.checker))
                allPassed = false;
        }
    }
    log::must("Check over ");
    return allPassed;
}

} // namespace

bool init(bool reload, std::string_view programs, bool check) {
    const std::optional<Selection> selection = readManifest(programs);
    if (!selection)
        return false;
    const std::optional<Tables> fresh = loadTables(*selection);
    if (!fresh)
        return false;
    // The checkers read the stored tables, so this must come first. A failed check therefore
    // returns false with the new tables already in place.
    commit(*fresh, reload);
    return !check || checkTables(*selection);
}

void uninit() {
    *state = {};
}

const void* detail::findRows(std::string_view name, const std::type_info& type) {
    const auto found = state->tables.find(name);
    if (found == state->tables.end())
        return nullptr;
    // A table that is not loaded gives null, but one loaded with another row type throws, as that
    // is a mistake in the manifest rather than a missing table.
    const void* rows = found->second.rowsAs(type);
    if (!rows)
        throw std::logic_error(qz::format("the manifest gives table %s the wrong loader", name));
    return rows;
}

void detail::throwNoSuchRow(std::string_view name, long long key) {
    throw std::out_of_range(qz::format("table %s has no row %d", name, key));
}

} // namespace qz::settings
