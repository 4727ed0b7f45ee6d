/*
 * Turns the command line into client options and showcase settings, then runs the launcher in the
 * main loop until it is closed.
 */
#include "app/client.h"
#include "app/main_loop.h"
#include "core/trap.h"
#include "platform/window.h"
#include "showcase/test.h"

#include <CLI/CLI.hpp>

namespace {

using namespace qz;

void show(const ClientOptions& options, const showcase::Settings& settings) {
    // Declared first so that it is destroyed last, after the launcher and the client.
    platform::Window window({.title = "Moonquill showcase"});
    Client client(options);
    client.step(0); // past the splash
    require(client.isRunning(), "the client did not start");

    showcase::Launcher launcher(settings);
    launcher.main();
    runMainLoop(window, client, [&launcher] { return launcher.isClosed(); });
}

} // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    options.startsGame = false;
    showcase::Settings settings;

    CLI::App commandLine("The developers' showcase of Moonquill's controls, effects and screens");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--echo", settings.echoUrl, "The echo service of the builder's case")
        ->type_name("URL")
        ->capture_default_str();
    commandLine.add_option("--data", options.dataDirectory, "The folder for settings")
        ->type_name("DIR");
    commandLine.add_flag("--fps", options.showStats, "Show the frame statistics");
    // Returns from main() by itself after a help request or a bad argument, before a window opens.
    CLI11_PARSE(commandLine, argc, argv);

    // The exit status is 0 when trap() yields true and 1 otherwise.
    return trap([&] { show(options, settings); }) ? 0 : 1;
}
