#include "reload/patch.h"

#include "base/import.h"
#include "core/console.h"
#include "core/format.h"
#include "core/trap.h"
#include "reload/live_file.h"

#include <algorithm>
#include <cstdlib>
#include <list>

namespace qz::patch {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOwnProgram = "/proc/self/exe";

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string_view unwrapped(std::string_view text, char open, char close) {
    text = trimmed(text);
    const bool wrapped = text.size() >= 2 && text.front() == open && text.back() == close;
    return wrapped ? trimmed(text.substr(1, text.size() - 2)) : text;
}

/// An object from the compiler cache may have been compiled in another checkout, so only the end of
/// its path tells its source.
const Source* sourceOf(std::string_view compiledAs, const std::vector<Source>& sources) {
    const Source* best = nullptr;
    for (const Source& source : sources) {
        if (compiledAs.ends_with("/" + source.file) &&
            (!best || source.file.size() > best->file.size()))
            best = &source;
    }
    return best;
}

fs::path makeScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "moonquill-reload-XXXXXX";
    require(mkdtemp(pattern.data()) != nullptr, "cannot make " + pattern);
    return pattern;
}

} // namespace

struct Patcher::State {
    /// A file goes by its path, and by the name of a module that it declares.
    LiveFile* find(std::string_view name) {
        std::string declaredIn;
        for (const LoadInfo& info : loadInfos()) {
            if (info.name == name)
                declaredIn = info.fileName;
        }
        const auto found = std::find_if(files.begin(), files.end(), [&](const LiveFile& file) {
            return file.name() == name || file.compiledAs() == declaredIn;
        });
        return found == files.end() ? nullptr : &*found;
    }

    bool reload(LiveFile& file) {
        try {
            if (scratch.empty())
                scratch = makeScratchFolder();
            file.reload(scratch / std::to_string(++attempts));
            return true;
        } catch (const std::exception& refusal) {
            core::print(refusal.what());
            core::print(file.name() + " keeps its old code.");
            return false;
        }
    }

    Program program{Binary(kOwnProgram), fs::last_write_time(kOwnProgram)};
    std::list<LiveFile> files;
    fs::path scratch;
    int attempts = 0;
};

Patcher::Patcher(const std::vector<Source>& sources) : mState(std::make_unique<State>()) {
    for (Dwarf_Die& unit : mState->program.binary.units()) {
        if (const Source* source = sourceOf(dwarf_diename(&unit), sources))
            mState->files.emplace_back(*source, mState->program, unit);
    }
}

Patcher::~Patcher() {
    std::error_code ignored;
    if (!mState->scratch.empty())
        fs::remove_all(mState->scratch, ignored);
}

bool Patcher::reload(std::string_view moduleName) {
    if (LiveFile* file = mState->find(moduleName))
        return mState->reload(*file);
    if (!moduleName.empty())
        core::print(format("%s模块名填写错误，请检查！", moduleName));

    bool succeeded = true;
    for (LiveFile& file : mState->files) {
        if (file.hasChanged()) {
            core::print(" >> reload " + file.name());
            succeeded &= mState->reload(file);
        }
    }
    return succeeded;
}

bool Patcher::rl(std::string_view argument) {
    return allThreadDo("reload(" + std::string(argument) + ")");
}

bool Patcher::allThreadDo(std::string_view text) {
    return execute(text);
}

bool Patcher::execute(std::string_view line) {
    line = trimmed(line);
    const std::string_view command = line.substr(0, line.find_first_of(" \t("));
    const std::string_view argument = unwrapped(line.substr(command.size()), '(', ')');
    const std::string_view text = unwrapped(unwrapped(argument, '"', '"'), '\'', '\'');
    if (command == "reload")
        return reload(text);
    if (command == "rl")
        return rl(argument);
    if (command == "allThreadDo")
        return allThreadDo(text);
    if (!line.empty())
        core::print("The commands are: reload [MODULE], rl [MODULE], allThreadDo COMMAND");
    return line.empty();
}

} // namespace qz::patch
