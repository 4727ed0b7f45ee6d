/*
 * Turns the command line into ClientOptions and a window size, then runs the game until its loop
 * ends. The option callbacks write straight into the options, and a value that they refuse is
 * thrown as a CLI::ValidationError, which CLI11_PARSE turns into a message and an exit code. Only
 * after a successful parse does play() open the window and create the client.
 */
#include "app/client.h"
#include "app/main_loop.h"
#include "core/strings.h"
#include "core/trap.h"
#include "platform/credentials.h"
#include "platform/window.h"

#ifdef MOONQUILL_HOT_RELOAD
#include "reload/terminal.h"
#endif

#include <CLI/CLI.hpp>

namespace {

using namespace qz;

constexpr int kHighestPort = 65535;

void readServer(const std::string& address, ClientOptions& options) {
    const std::size_t colon = address.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole address is parsed, which is harmless
    // because the check below refuses it. "localhost:9627" splits at index 9 into "localhost" and
    // 9627, while ":9627" is refused for its empty host. The last colon counts, and the options
    // change only after the check.
    const double port = core::parseNumber(address.substr(colon + 1)).value_or(0);
    if (colon == std::string::npos || colon == 0 || port < 1 || port > kHighestPort)
        throw CLI::ValidationError("--server", "expected HOST:PORT");
    options.serverHost = address.substr(0, colon);
    options.serverPort = static_cast<int>(port);
}

void readProfile(const std::string& name, ClientOptions& options) {
    const std::optional<platform::Profile> profile = platform::parseProfile(name);
    if (!profile)
        throw CLI::ValidationError("--platform", "expected desktop, android or ios");
    options.profile = *profile;
}

void play(const ClientOptions& options, const platform::WindowOptions& windowOptions) {
    platform::credentials::useKeyring(true);
    platform::Window window(windowOptions);
    // Declared after the window, so it is destroyed first and its scenes go while the window still
    // exists.
    Client client(options);
#ifdef MOONQUILL_HOT_RELOAD
    patch::Terminal terminal;
    runMainLoop(window, client, [&terminal] {
        terminal.poll();
        // The callback is used only to poll once a frame; it never ends the loop.
        return false;
    });
#else
    runMainLoop(window, client);
#endif
}

} // namespace

int main(int argc, char** argv) {
    ClientOptions options;
    // The design size holds unless --size replaces it: "800x600" gives first = 800 and second =
    // 600, each checked against the range.
    std::pair size{platform::kDesignWidth, platform::kDesignHeight};

    CLI::App commandLine("Moonquill, a card-collecting role-playing game");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine
        .add_option_function<std::string>(
            "--server", [&](const std::string& address) { readServer(address, options); },
            "The game server")
        ->type_name("HOST:PORT");
    commandLine
        .add_option_function<std::string>(
            "--platform", [&](const std::string& name) { readProfile(name, options); },
            "The kind of device to behave as")
        ->type_name("desktop|android|ios");
    commandLine.add_option("--data", options.dataDirectory, "The folder for settings and patches")
        ->type_name("DIR");
    commandLine.add_option("--size", size, "The size of the window")
        ->delimiter('x')
        ->type_name("WIDTHxHEIGHT")
        ->check(CLI::Range(64, 8192));
    commandLine
        .add_option("--update-url", options.update.packageUrl,
                    "Where the phones look for updates: http://HOST/MobileGame/Moonquill/sp/")
        ->type_name("URL");
    commandLine
        .add_option("--installer-key", options.update.installerKey,
                    "The Ed25519 public key under which installers and patches are signed")
        ->type_name("HEX");
    commandLine
        .add_option("--largest-update", options.update.largestUnpackedBytes,
                    "What one update archive may unpack to")
        ->type_name("BYTES")
        ->capture_default_str();
    commandLine.add_flag("--fps", options.showStats, "Show the frame statistics");
    // Returns from main on a bad option or on --help, before any window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    return trap([&] { play(options, {.width = size.first, .height = size.second}); }) ? 0 : 1;
}
