#include "settings/loader.h"

#include "base/log.h"

namespace qz::settings {
namespace {

/// Filled before main() and constant afterwards.
std::map<std::string_view, const Routines*>& loaderFiles() {
    static std::map<std::string_view, const Routines*> files;
    return files;
}

template <typename Routine>
const Routine* resolve(std::string_view cell, std::map<std::string_view, Routine> Routines::*kind) {
    if (cell.empty())
        return nullptr;
    const std::size_t dot = cell.find('.');
    const auto file = loaderFiles().find(cell.substr(0, dot));
    if (dot == std::string_view::npos || file == loaderFiles().end()) {
        const bool malformed = dot == std::string_view::npos;
        log::must("获取%s变量出错，错误信息：%s", cell,
                  malformed ? "expected module.routine" : "no such module");
        return nullptr;
    }
    const auto& routines = file->second->*kind;
    const auto found = routines.find(cell.substr(dot + 1));
    return found == routines.end() ? nullptr : &found->second;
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
    loaderFiles().emplace(module, this);
}

const Loader* findLoader(std::string_view cell) {
    return resolve(cell, &Routines::loaders);
}

const Checker* findChecker(std::string_view cell) {
    return resolve(cell, &Routines::checkers);
}

} // namespace qz::settings
