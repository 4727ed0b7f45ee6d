/*
 * Reads the options, runs one Soak and turns its outcome into the exit status: 0 when run()
 * returns true, 1 when it returns false or an exception escapes.
 */
#include "core/console.h"
#include "core/trap.h"
#include "soak/soak.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long actions = 10000;
    bool verbose = false;
    CLI::App commandLine("Plays the game at random, with faults (docs/soak.md)");
    commandLine.add_option("--seed", seed, "An odd one plays veterans, an even one newcomers")
        ->capture_default_str();
    commandLine.add_option("--actions", actions, "How many")->capture_default_str();
    commandLine.add_flag("-v,--verbose", verbose, "Print each event, and the log");
    // On --help or a bad option this macro returns from main, so no soak starts.
    CLI11_PARSE(commandLine, argc, argv);

    qz::core::setConsoleLogging(verbose);
    try {
        return qz::soak::Soak(seed, verbose).run(actions) ? 0 : 1;
    } catch (...) {
        qz::core::print("FAILED " + qz::currentFailure().message);
        return 1;
    }
}
