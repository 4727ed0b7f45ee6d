#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qz::patch {

/// One source file of the build, and how it was compiled.
struct Source {
    std::string name; ///< dotted, below src/: "screens.shell.ui_home"
    std::string file; ///< from the root of the project
    /// Where its present text is read.
    std::filesystem::path workingCopy;
    std::filesystem::path directory; ///< in which the compiler runs
    std::string compiler;            ///< with its flags, as a shell command
};

/// Every source in this build's compile_commands.json.
std::vector<Source> sourcesOfBuild();

/// Compiles `text` with the source's flags into the shared object `library`, as though it were the
/// file `compiledAs`. Returns the files that it includes; throws the compiler's complaints.
std::vector<std::filesystem::path> compile(const Source& source, const std::string& text,
                                           const std::string& compiledAs,
                                           const std::filesystem::path& library);

} // namespace qz::patch
