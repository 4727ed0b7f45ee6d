/*
 * Keeps the registry that turns a manifest cell into a loader or checker. Each `Routines` object
 * enters itself on construction, and both finders share one search that differs only in the map it
 * looks into.
 */
#include "settings/loader.h"

#include "base/log.h"

namespace qz::settings {
namespace {

/// Filled before main() and constant afterwards.
std::map<std::string_view, const Routines*>& loaderFiles() {
    // A local static is built on first use, so it exists whichever file's `Routines` is
    // constructed first.
    static std::map<std::string_view, const Routines*> files;
    return files;
}

template <typename Routine>
const Routine* resolve(std::string_view cell, std::map<std::string_view, Routine> Routines::*kind) {
    const std::size_t dot = cell.find('.');
    const bool qualified = dot != std::string_view::npos;
    const std::string_view module = cell.substr(0, dot);
    if (qualified && !loaderFiles().contains(module)) {
        log::must("获取%s变量出错，错误信息：%s", cell, "no such module");
        return nullptr;
    }
    for (const auto& [name, file] : loaderFiles()) {
        // "load_worm.checkWormBox" matches in that module alone; a bare "checkWormBox" takes the
        // first module, in name order, that has it.
        const auto found = (file->*kind).find(qualified ? cell.substr(dot + 1) : cell);
        if (found != (file->*kind).end() && (!qualified || name == module))
            return &found->second;
    }
    return nullptr;
}

} // namespace

void* expectRows(const StoredTable& table, const std::type_info& type) {
    void* rows = table.rowsAs(type);
    if (!rows)
        throw Refusal("the manifest gives this routine a table of another kind");
    return rows;
}

Routines::Routines(std::string_view module, std::map<std::string_view, Loader> loaders,
                   std::map<std::string_view, Checker> checkers)
    : loaders(std::move(loaders)), checkers(std::move(checkers)) {
    // Only the address is kept, so the object must live as long as lookups are made.
    loaderFiles().emplace(module, this);
}

const Loader* findLoader(std::string_view cell) {
    return resolve(cell, &Routines::loaders);
}

const Checker* findChecker(std::string_view cell) {
    return resolve(cell, &Routines::checkers);
}

} // namespace qz::settings
