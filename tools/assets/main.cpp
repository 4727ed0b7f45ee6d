/*
 * The command line of the asset tool: it builds all assets by default, and its subcommands list
 * the planned files, search the icons or draw a sheet of built images. The options are parsed into
 * one Arguments object, of which each command reads the fields it needs. Building and listing
 * derive a Plan from the source folder, while the sheet command looks at the output folder as it
 * is. Exceptions end up in main, which prints them and returns 1.
 */
#include "assets/builder.h"
#include "assets/image.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

namespace {

using namespace qz::assets;
namespace fs = std::filesystem;

// The subcommands share words and sheet; since sheet is optional for the icon search, an empty
// value there means that no picture is wanted.
struct Arguments {
    std::string source;
    std::string output;
    std::string icons;
    std::string cache;
    Words words;
    std::string sheet;
    int cellSize = 130;
};

// One matching word is enough, matches may lie anywhere in the path, and an empty list accepts
// every path.
bool isWanted(const std::string& path, const Words& words) {
    return words.empty() || std::any_of(words.begin(), words.end(), [&](const std::string& word) {
               return path.find(word) != std::string::npos;
           });
}

// Prints the errors the build collected and reports them through the exit status. A run that
// neither makes nor removes a file prints no summary.
int buildAll(const Arguments& arguments, const IconSet& icons) {
    const Plan plan(arguments.source, icons);
    const BuildReport report = build(plan, arguments.output, arguments.cache);
    for (const std::string& error : report.errors)
        std::cerr << error << '\n';
    if (report.made + report.removed > 0)
        std::cout << "assets: " << report.made << " made, " << report.removed << " removed, "
                  << plan.jobs().size() << " in all\n";
    return report.errors.empty() ? 0 : 1;
}

void listJobs(const Arguments& arguments, const IconSet& icons) {
    const Plan plan(arguments.source, icons);
    for (const auto& [path, job] : plan.jobs())
        if (isWanted(path, arguments.words))
            std::cout << path << "  " << job.place << '\n';
}

// Prints the names first, so they appear even if drawing the sheet then fails.
void showIcons(const Arguments& arguments, const IconSet& icons) {
    constexpr int kCellSize = 100;
    const Words names = icons.search(arguments.words);
    std::cout << join(names, " ") << '\n';
    if (arguments.sheet.empty())
        return;
    const fs::path source = arguments.source;
    const Palette palette(readFile(source / "palette.txt"), "palette.txt");
    const Templates templates(source / "templates/images", palette, icons);
    std::vector<SheetEntry> entries;
    // Draws each icon through the "item" template, with a recipe built here as if it had been read
    // from a source file.
    for (const std::string& name : names)
        entries.push_back({name, drawImage(parseImageRecipe({"item", "icon=" + name}), templates)});
    writeFile(arguments.sheet, drawSheet(entries, kCellSize));
}

// Takes the PNG files found in the output folder, so it shows the last build and not later changes
// to the sources. Labels are file names without folder or extension.
void showImages(const Arguments& arguments) {
    const fs::path output = arguments.output;
    std::vector<SheetEntry> entries;
    for (const std::string& path : listFiles(output))
        if (path.ends_with(".png") && isWanted(path, arguments.words))
            entries.push_back({fs::path(path).stem().string(), readFile(output / path)});
    writeFile(arguments.sheet, drawSheet(entries, arguments.cellSize));
}

} // namespace

/// Fontconfig, under librsvg, keeps its caches until exit; the leak checker of the dev build would
/// fail every command that draws text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("Builds the game's assets from their text sources.");
    // The build writes its folders into a file beside the program.
    app.set_config("--config", fs::read_symlink("/proc/self/exe").string() + ".ini");
    // Required options may also come from the configuration file set above, so they need not be
    // typed.
    app.add_option("--source", arguments.source, "The assets folder")->required();
    app.add_option("--output", arguments.output, "The folder to fill")->required();
    app.add_option("--icon-set", arguments.icons, "The icon set's JSON file")->required();
    app.add_option("--cache", arguments.cache, "A folder in which builds share their results");

    CLI::App* list = app.add_subcommand("list", "List the files whose path holds a word");
    CLI::App* icons = app.add_subcommand("icons", "List the icons whose name holds a word");
    CLI::App* sheet = app.add_subcommand("sheet", "Show the built images whose path holds a word");
    for (CLI::App* command : {list, icons, sheet})
        command->add_option("words", arguments.words);
    icons->add_option("-o", arguments.sheet, "Also draw them into this PNG file");
    sheet->add_option("-o", arguments.sheet, "The PNG file to write")->required();
    // The lower bound also keeps the cell size positive, which the column count of the sheet
    // relies on.
    sheet->add_option("--cell", arguments.cellSize, "Size of a cell")->check(CLI::Range(16, 1024));
    // This macro returns from main by itself after a parse error or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Costs little even for commands without icons, because the file is not read until an icon is
    // asked for.
    const IconSet iconSet(arguments.icons);
    if (*list)
        listJobs(arguments, iconSet);
    else if (*icons)
        showIcons(arguments, iconSet);
    else if (*sheet)
        showImages(arguments);
    else
        return buildAll(arguments, iconSet);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
