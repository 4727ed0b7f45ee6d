/*
 * Keeps one registry of module slots, keyed by dotted name. Module objects enter their slots
 * through declareModule() as they are constructed; the state itself comes later, from import() or
 * from the first access, and both use createModuleState(). That also notes the order of creation,
 * which dropModules() follows backwards. Being imported is recorded apart from having a state, so
 * a module in use need not count as imported.
 */
#include "base/import.h"

#include "base/i18n.h"
#include "base/log.h"
#include "core/strings.h"
#include "core/trap.h"
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace qz {
namespace {

struct Registry {
    // Slots are referred to by Module objects and by `created`, which works because a map's
    // elements never move.
    std::map<std::string, ModuleSlot, std::less<>> declared;
    std::vector<ModuleSlot*> created;
    std::set<std::string, std::less<>> shortNames;
    std::vector<LoadInfo> loadInfos;
};

/// Never destroyed: states that are left at exit must not outlive the statics that they use.
Registry& registry() {
    static Registry* const instance = new Registry;
    return *instance;
}

std::vector<std::string> tokensOf(std::string_view importName) {
    std::string spaced(importName);
    const auto separates = [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; };
    std::replace_if(spaced.begin(), spaced.end(), separates, ' ');
    std::vector<std::string> tokens = core::split(spaced, " ");
    std::erase(tokens, "");
    return tokens;
}

} // namespace

ModuleSlot& declareModule(const char* name, const char* fileName, void* (*create)(),
                          void (*destroy)(void*)) {
    const auto [entry, isNew] =
        registry().declared.try_emplace(name, ModuleSlot{name, fileName, create, destroy});
    // The same file declares its module again when it is reloaded, and then keeps its state.
    if (!isNew && entry->second.fileName != fileName)
        fail(format("module '%s' is declared in both %s and %s", name, entry->second.fileName,
                    fileName));
    return entry->second;
}

void* createModuleState(ModuleSlot& slot) {
    // The state is still null while its constructor runs, so a constructor that reaches its own
    // module, even through others, would otherwise recurse without end.
    if (slot.creating)
        fail(format("module '%s' is used while it is being created", slot.name));
    slot.creating = true;
    try {
        slot.state = slot.create();
    } catch (...) {
        slot.creating = false;
        throw;
    }
    slot.creating = false;
    // Added only after create() returns: modules that the constructor brought up stand earlier in
    // the list, and so are dropped later than this one.
    registry().created.push_back(&slot);
    return slot.state;
}

bool import(std::string_view importName) {
    const std::vector<std::string> tokens = tokensOf(importName);
    const std::string name = tokens.empty() ? "" : tokens.back();
    // Without a dot, rfind() gives npos, and npos + 1 is 0, so the whole name is kept.
    std::string shortName = name.substr(name.rfind('.') + 1);
    if (tokens.size() > 1)
        shortName = tokens[tokens.size() - 2] + "." + shortName;
    if (isImported(shortName)) {
        log::error("duplicate import module '%s'!", importName);
        return false;
    }

    const auto found = registry().declared.find(name);
    if (found == registry().declared.end()) {
        log::warn("module name '%s' is incorrect.", importName);
        return false;
    }
    ModuleSlot& slot = found->second;
    loadInfos().push_back({name, slot.fileName, platform::files::modificationTime(slot.fileName)});
    log::must("Loading module: %s ...", name);
    if (!slot.state)
        createModuleState(slot);
    registry().shortNames.insert(shortName);
    return true;
}

bool isImported(std::string_view shortName) {
    // The name "import" counts as taken from the start, so import("base.import") is refused as a
    // duplicate.
    return shortName == "import" || registry().shortNames.contains(shortName);
}

std::vector<std::string> declaredModules() {
    std::vector<std::string> names;
    for (const auto& [name, slot] : registry().declared)
        names.push_back(name);
    return names;
}

std::vector<LoadInfo>& loadInfos() {
    return registry().loadInfos;
}

void dropModules() {
    // A destructor that uses a dropped module creates it anew, and it is then dropped in its turn.
    std::vector<ModuleSlot*>& created = registry().created;
    while (!created.empty()) {
        // The slot leaves the list and loses its state pointer before the destructor runs, since
        // that destructor may create modules and so append to this same list.
        ModuleSlot* slot = created.back();
        created.pop_back();
        slot->destroy(std::exchange(slot->state, nullptr));
    }
    // The declarations stay, so every module can be imported again.
    registry().shortNames.clear();
    registry().loadInfos.clear();
}

} // namespace qz
