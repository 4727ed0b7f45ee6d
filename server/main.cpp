/*
 * Reads the command line, loads the settings tables, and serves the game until a signal stops it.
 * The exit status is 0 after a normal stop and 1 when the tables don't load or an exception ends
 * the serving.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/import.h"
#include "server/game_server.h"
#include "server/listener.h"
#include "settings/settings.h"

namespace {

int serve(const qz::server::ServerOptions& options, unsigned short port) {
    // Comes before the game is built, which needs the tables.
    if (!qz::settings::init(/*reload=*/false, "ALL"))
        return 1;
    try {
        qz::server::GameServer game(options);
        // Declared after the game, so it is destroyed first, while its peers can still disconnect.
        qz::server::Listener listener(game, port);
        std::printf("listening on 127.0.0.1:%d\n", listener.port());
        // Output to a pipe is buffered, so a waiting parent process might not see the port without
        // this.
        std::fflush(stdout);
        listener.run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "moonquill-server: %s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    qz::server::ServerOptions options;
    unsigned short port = 9627;

    CLI::App command("The local server of Moonquill. It listens on loopback only.");
    command.add_option("--port", port, "The port; 0 takes any free one")->capture_default_str();
    command.add_option("--data", options.dataDirectory,
                       "The folder of its database; without one, nothing is kept");
    command.add_flag("--veteran", options.veteran,
                     "New roles start at level 60 with VIP, currencies, full bags, a fitted lineup "
                     "and a played campaign");
    command.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(command, argc, argv);

    const int status = serve(options, port);
    // By now serve has destroyed the game and the listener, whichever way it ended.
    qz::dropModules();
    return status;
}
