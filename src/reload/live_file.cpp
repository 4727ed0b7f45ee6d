#include "reload/live_file.h"

#include "core/console.h"
#include "core/trap.h"
#include "platform/files.h"
#include "reload/entry.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>

namespace qz::patch {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRebuild = ": rebuild and restart.";

/// Loads a shared object for good, since closures and objects that it makes may live to the end.
/// Null is the program itself. Returns where it starts.
std::uintptr_t load(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    link_map* loaded = nullptr;
    if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &loaded) != 0)
        fail(dlerror());
    return loaded->l_addr;
}

void printFunctions(const std::string& banner, const Functions& functions) {
    const std::string dashes(40, '-');
    core::print(dashes + "\n" + banner + "\n" + dashes);
    std::set<std::string> names;
    for (const auto& [symbol, address] : functions)
        names.insert(demangle(symbol));
    for (const std::string& name : names)
        core::print(name);
}

bool isLambdaOf(const std::string& symbol, const std::string& function) {
    const std::string name = demangle(symbol);
    const auto holds = [&](const std::string& part) { return name.find(part) != name.npos; };
    const bool isInside =
        function.empty() || holds(function + "(") || holds(function + "[") || holds(function + "<");
    return isInside && holds("{lambda");
}

} // namespace

LiveFile::LiveFile(const Source& source, const Program& program, Dwarf_Die unit)
    : mSource(source), mProgram(program), mUnit(unit), mCompiledAs(dwarf_diename(&unit)),
      mModification(std::min(modification(), program.linkedAt)) {
    if (!hasChanged())
        mOriginalText = platform::files::readFile(mSource.workingCopy);
}

LiveFile::~LiveFile() {
    for (const std::uintptr_t entry : mRedirected)
        trap([entry] { restore(entry); });
}

fs::file_time_type LiveFile::modification() const {
    std::error_code missing;
    return fs::last_write_time(mSource.workingCopy, missing);
}

bool LiveFile::hasChanged() const {
    return modification() != mModification;
}

void LiveFile::reload(const fs::path& folder) {
    mModification = modification();
    const std::optional<std::string> text = platform::files::readFile(mSource.workingCopy);
    require(text.has_value(), "cannot read " + mSource.workingCopy.string());

    const fs::path library = folder / "new.so";
    Outline fresh = build(*text, library);
    if (!mOutline)
        learnOriginal(folder);
    checkFit(fresh);
    const std::uintptr_t base = load(library.c_str());

    printFunctions("-- Old module methods", mOutline->functions);
    printFunctions("-- New module methods", fresh.functions);
    forgetReshapedLambdas(fresh);
    patch(fresh, base);

    // Objects of a class that is deleted now may still be there when it comes back.
    fresh.layouts.merge(mOutline->layouts);
    mOutline = std::move(fresh);
}

Outline LiveFile::build(const std::string& text, const fs::path& library) const {
    for (const fs::path& header : compile(mSource, text, mCompiledAs, library)) {
        require(fs::last_write_time(header) <= mProgram.linkedAt,
                fs::canonical(header).string() + " has changed, and other files include it" +
                    kRebuild);
    }
    return outlineOf(library, mCompiledAs);
}

/// The program is built without a description of its types, so the original text is built again.
void LiveFile::learnOriginal(const fs::path& folder) {
    require(mOriginalText.has_value(),
            mCompiledAs + " was edited before the program started" + kRebuild);
    Outline original = build(*mOriginalText, folder / "old.so");

    const std::uintptr_t base = load(nullptr);
    for (const auto& [symbol, address] : mProgram.binary.functionsOf(mUnit)) {
        if (!original.functions.contains(symbol))
            continue;
        require(isPatchable(base + address), demangle(symbol) + " has no room for a patch");
        mEntries[symbol] = {base + address};
    }
    mOutline = std::move(original);
}

void LiveFile::checkFit(const Outline& fresh) const {
    for (const Outline* version : {&*mOutline, &fresh}) {
        if (!version->looseVariables.empty()) {
            fail("the variable " + version->looseVariables.front() +
                 " is no part of a module's state, and would be made anew" + kRebuild);
        }
    }
    for (const auto& [type, layout] : fresh.layouts) {
        const auto old = mOutline->layouts.find(type);
        if (old != mOutline->layouts.end() && old->second != layout) {
            fail("the layout of " + type + " has changed\n  from " + old->second + "\n  to   " +
                 layout + "\nand its objects cannot be carried over" + kRebuild);
        }
    }
}

/// Lambdas are known by their number within a function. When a function's lambdas have changed in
/// number or captures, the closures that exist don't fit the new code, and keep their own.
void LiveFile::forgetReshapedLambdas(const Outline& fresh) {
    for (const auto& [function, shapes] : mOutline->closures) {
        const auto now = fresh.closures.find(function);
        if (now != fresh.closures.end() && now->second == shapes)
            continue;
        core::print("Existing lambdas keep their old code: " + function);
        const std::string& owner = function;
        std::erase_if(mEntries, [&](const auto& entry) { return isLambdaOf(entry.first, owner); });
    }
}

void LiveFile::patch(const Outline& fresh, std::uintptr_t base) {
    core::print("-- Generate patch list");
    std::map<std::uintptr_t, std::uintptr_t> replacements;
    std::set<std::string> added;
    for (const auto& [symbol, address] : fresh.functions) {
        std::vector<std::uintptr_t>& entries = mEntries[symbol];
        if (entries.empty())
            added.insert(demangle(symbol));
        else
            core::print(demangle(symbol));
        for (const std::uintptr_t entry : entries)
            replacements[entry] = base + address;
        entries.push_back(base + address);
    }

    core::print("-- Begin patching");
    for (const auto& [entry, target] : replacements) {
        redirect(entry, target);
        mRedirected.insert(entry);
    }

    core::print("-- Start add/delete");
    for (const std::string& name : added)
        core::print("Add function " + name);
}

} // namespace qz::patch
