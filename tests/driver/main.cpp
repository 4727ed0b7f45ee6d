/*
 * Plays the journey files named on the command line one after another, each with a HeadlessClient
 * and a Journey of its own. A JourneyError inside play()'s try block fails only that file and the
 * next one still runs, while an exception that leaves play() ends the run. The sheets of the whole
 * gallery come last, so they include the pictures that this run has just saved. The exit code is 1
 * after a failure of either kind.
 */
#include "core/console.h"
#include "core/strings.h"
#include "core/trap.h"
#include "driver/journey.h"
#include "platform/files.h"
#include "platform/window.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace qz;
using namespace qz::driver;

struct Options {
    std::vector<std::string> files;
    // lexically_normal() folds the ".." by text alone, so the folder need not exist yet.
    std::string gallery =
        fs::path(platform::files::executableDirectory() + "../gallery").lexically_normal();
    bool noPictures = false;
    bool verbose = false;
    bool sheets = false;
    std::pair<int, int> windowSize{platform::kDesignWidth, platform::kDesignHeight};
};

/// "journeys/login/home.journey" keeps its pictures in "<gallery>/login/home".
std::string pictureFolder(const Options& options, const fs::path& file) {
    // fs::absolute() comes first so that a bare "home.journey" also has a parent folder to take
    // the name from.
    return options.gallery / fs::absolute(file).parent_path().filename() / file.stem();
}

void reportPicture(const engine::Bitmap& picture, const std::string& file) {
    savePicture(picture, file);
    core::print("picture: " + file);
}

bool play(const Options& options, const std::string& file) {
    const std::string folder = pictureFolder(options, file);
    HeadlessClient game;
    game.setWindowSize(options.windowSize.first, options.windowSize.second);
    Journey journey(game, {options.noPictures ? "" : folder, options.verbose});
    bool passed = true;
    try {
        journey.playFile(file);
        // Checked once while the game runs and once more after stop(), so that errors raised by
        // stopping count too.
        journey.checkErrors();
        game.stop();
        journey.checkErrors();
    } catch (const JourneyError& error) {
        passed = false;
        core::print(journey.situation() + "\nFAILED " + error.what());
        // This uses the folder directly, so the picture of a failure is saved even with
        // --no-pictures.
        if (game.hasStarted())
            reportPicture(game.screenshot(), folder + ".failed.png");
    }
    game.stop();
    if (!journey.pictures().empty()) {
        reportPicture(contactSheet(journey.pictures()), folder + ".sheet.png");
        platform::files::writeFile(folder + ".states",
                                   core::join(journey.picturedStates(), "\n") + "\n");
    }
    if (passed)
        core::print("passed " + file);
    return passed;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine(
        "Plays journeys on the real client and the local server (docs/journeys.md)");
    commandLine.failure_message(CLI::FailureMessage::help);
    // At least one option, and 0 means no upper limit: --sheets alone is a valid run without
    // journeys.
    commandLine.require_option(1, 0);
    commandLine.add_option("journeys", options.files, "The scripts")->check(CLI::ExistingFile);
    commandLine.add_option("--gallery", options.gallery, "Where pictures go")
        ->capture_default_str();
    commandLine.add_flag("--no-pictures", options.noPictures, "Draw only after a failure");
    commandLine.add_option("--size", options.windowSize, "The window that screenshots show")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(64, 8192));
    commandLine.add_flag("--sheets", options.sheets, "Make contact sheets of the whole gallery");
    commandLine.add_flag("-v,--verbose", options.verbose, "Print each step, and the log");
    CLI11_PARSE(commandLine, argc, argv);

    core::setConsoleLogging(options.verbose);
    bool passed = true;
    try {
        // play() stands left of the &&, so a file is played even when an earlier one has failed.
        for (const std::string& file : options.files)
            passed = play(options, file) && passed;
        if (options.sheets) {
            const platform::Window window({.offscreen = true});
            for (const std::string& sheet : writeGallerySheets(options.gallery))
                core::print("picture: " + sheet);
        }
    } catch (...) {
        core::print("FAILED " + currentFailure().message);
        return 1;
    }
    return passed ? 0 : 1;
}
