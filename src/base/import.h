#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qz {

/// The registry's entry for one module.
struct ModuleSlot {
    std::string name; ///< dotted: "base.tick_mgr"
    std::string fileName;
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void* state = nullptr;
    bool creating = false;
};

ModuleSlot& declareModule(const char* name, const char* fileName, void* (*create)(),
                          void (*destroy)(void*));
void* createModuleState(ModuleSlot& slot);

/// Declares a module's state, once, in its source file:
///
///     namespace {
///     struct State { int count = 0; };
///     const Module<State> state("interface.shake");
///     }
///     int getCount() { return state->count; }
///
/// The registry owns the state. It is created by import() or on first use,
/// whichever comes first, and dropped by dropModules(), so tests and the server
/// need not import anything.
template <class State>
class Module {
public:
    explicit Module(const char* name, const char* fileName = __builtin_FILE())
        : mSlot(declareModule(name, fileName, &create, &destroy)) {}

    State* operator->() const {
        return static_cast<State*>(mSlot.state ? mSlot.state : createModuleState(mSlot));
    }
    State& operator*() const { return *operator->(); }

    /// The state if it exists, for destructors that must not bring it back.
    State* peek() const { return static_cast<State*>(mSlot.state); }

private:
    static void* create() { return new State(); }
    static void destroy(void* state) { delete static_cast<State*>(state); }

    ModuleSlot& mSlot;
};

/// Registers the module under its short name ("tick_mgr") and creates its
/// state. `importName` is the dotted name, optionally after a sub-namespace
/// ("cases showcase.menu" gives "cases.menu"). False, with a log line, when the
/// short name is taken or no such module is declared.
bool import(std::string_view importName);
bool isImported(std::string_view shortName);

/// The dotted names of all declared modules, sorted.
std::vector<std::string> declaredModules();

/// Where an imported module came from, for the hot reload.
struct LoadInfo {
    std::string name;
    std::string fileName;
    std::optional<std::int64_t> modification;
};

/// In the order of import.
std::vector<LoadInfo>& loadInfos();

/// Drops every module's state, newest first, and forgets the imports.
void dropModules();

} // namespace qz
