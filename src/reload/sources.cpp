/*
 * Turns the build's compile_commands.json into Source records and compiles replacement text with
 * the flags of one of them into a shared object. sourcesOfBuild() keeps each command without its
 * output part, so that compile() can append its own flags, output and input. A compile leaves its
 * input, its dependency rule and the compiler's messages beside the library, under the library's
 * path plus ".cpp", ".d" and ".log". The rule is then read back to learn which files the text
 * included.
 */
#include "reload/sources.h"

#include "core/trap.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qz::patch {
namespace {

namespace fs = std::filesystem;
namespace files = platform::files;

/// The precompiled header doesn't fit position-independent code, and is read as text instead.
/// Objects made by the old code have the old code's type information, which `vptr` would reject.
constexpr const char* kLibraryFlags = " -shared -fPIC -g -Wno-invalid-pch -fno-sanitize=vptr";

// "src/screens/shell/ui_home.cpp" becomes "screens.shell.ui_home". A path that does not start with
// "src/" keeps all its directories in the name.
std::string dottedName(const fs::path& file) {
    constexpr std::string_view kRoot = "src/";
    std::string name = fs::path(file).replace_extension().string();
    if (name.starts_with(kRoot))
        name.erase(0, kRoot.size());
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

// Inside single quotes the shell leaves everything but the quote itself alone, so a quote closes
// the word, is added escaped, and opens it again: it's becomes 'it'\''s'.
std::string shellWord(const fs::path& path) {
    std::string word = "'";
    for (const char c : path.string())
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

/// The prerequisites of a rule that the compiler wrote for make.
std::vector<fs::path> prerequisites(const std::string& rule, const fs::path& directory) {
    std::vector<fs::path> paths;
    std::string word;
    bool escaped = false;
    // The target before ": " is skipped. For an empty rule find() gives npos, npos + 1 wraps to 0,
    // and the loop sees no characters.
    for (const char c : rule.substr(rule.find(": ") + 1)) {
        if (c == '\n' || (c == ' ' && !escaped)) {
            if (!word.empty())
                paths.push_back(directory / std::exchange(word, ""));
        } else if (c != '\\') {
            word += c;
        }
        escaped = c == '\\';
    }
    return paths;
}

} // namespace

std::vector<Source> sourcesOfBuild() {
    const std::string database = MOONQUILL_BUILD_DIRECTORY "/compile_commands.json";
    const std::optional<std::string> text = files::readFile(database);
    require(text.has_value(), "cannot read " + database);

    std::vector<Source> sources;
    for (const nlohmann::json& entry : nlohmann::json::parse(*text)) {
        const fs::path file = entry.at("file").get<std::string>();
        const std::string command = entry.at("command");
        const fs::path relative = file.lexically_relative(MOONQUILL_SOURCE_DIRECTORY);
        if (file.extension() == ".cpp") {
            // The command is cut at its last " -o ": "c++ -O2 -o x.o -c x.cpp" leaves "c++ -O2",
            // without the old output and input.
            sources.push_back({dottedName(relative), relative, file,
                               entry.at("directory").get<std::string>(),
                               command.substr(0, command.rfind(" -o "))});
        }
    }
    return sources;
}

std::vector<fs::path> compile(const Source& source, const std::string& text,
                              const std::string& compiledAs, const fs::path& library) {
    const fs::path input = library.string() + ".cpp";
    const fs::path rule = library.string() + ".d";
    const fs::path output = library.string() + ".log";
    // The #line directive makes diagnostics and __FILE__ name `compiledAs`, with line numbers that
    // match `text`, instead of the generated input.
    require(files::writeFile(input, "#line 1 \"" + compiledAs + "\"\n" + text),
            "cannot write " + input.string());

    // The flags may hold paths relative to the build's directory, hence the cd first.
    const std::string command = "cd " + shellWord(source.directory) + " && " + source.compiler +
                                kLibraryFlags + " -MMD -MF " + shellWord(rule) + " -o " +
                                shellWord(library) + " " + shellWord(input) + " >" +
                                shellWord(output) + " 2>&1";
    if (std::system(command.c_str()) != 0)
        fail(files::readFile(output).value_or("cannot run the compiler"));

    std::vector<fs::path> included =
        prerequisites(files::readFile(rule).value_or(""), source.directory);
    // The rule names the generated input among the prerequisites, and it is no include.
    std::erase(included, input);
    return included;
}

} // namespace qz::patch
