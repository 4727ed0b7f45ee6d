#pragma once

#include "reload/outline.h"
#include "reload/sources.h"

#include <optional>
#include <set>

namespace qz::patch {

/// The running program, as it was linked.
struct Program {
    Binary binary;
    std::filesystem::file_time_type linkedAt;
};

/// One source file of the running program, with every version of it that has been loaded.
class LiveFile {
public:
    LiveFile(const Source& source, const Program& program, Dwarf_Die unit);
    ~LiveFile();
    LiveFile(const LiveFile&) = delete;
    LiveFile& operator=(const LiveFile&) = delete;

    const std::string& name() const { return mSource.name; }
    const std::string& compiledAs() const { return mCompiledAs; }
    /// Since the program was built, or since the last attempt to reload it.
    bool hasChanged() const;
    /// Builds the present text in `folder` and puts it in force. Throws why not, before it has
    /// changed anything.
    void reload(const std::filesystem::path& folder);

private:
    std::filesystem::file_time_type modification() const;
    Outline build(const std::string& text, const std::filesystem::path& library) const;
    void learnOriginal(const std::filesystem::path& folder);
    void checkFit(const Outline& fresh) const;
    void forgetReshapedLambdas(const Outline& fresh);
    void patch(const Outline& fresh, std::uintptr_t base);

    Source mSource;
    const Program& mProgram;
    Dwarf_Die mUnit;
    std::string mCompiledAs;
    std::filesystem::file_time_type mModification;
    /// None when the file had been edited before the program started.
    std::optional<std::string> mOriginalText;

    /// Of the version in force; known from the first reload on.
    std::optional<Outline> mOutline;
    /// The entries of all versions of each function, oldest first.
    std::map<std::string, std::vector<std::uintptr_t>> mEntries;
    std::set<std::uintptr_t> mRedirected;
};

} // namespace qz::patch
