/*
 * Measures the mean processor time of loading and unloading the settings tables once, in
 * milliseconds, with console logging off meanwhile.
 */
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "core/log_sink.h"
#include "settings/settings.h"

namespace qz::bench {
namespace {

void loadAllTables(benchmark::State& state) {
    core::setConsoleLogging(false);
    const double start = cpuSeconds();
    for ([[maybe_unused]] auto run : state) {
        if (!settings::init(true, "ALL")) {
            state.SkipWithError("the tables do not load");
            break;
        }
        settings::uninit();
    }
    const double seconds = cpuSeconds() - start;
    core::setConsoleLogging(true);
    // A failed load has ended the loop early, so no mean is reported then.
    if (!state.error_occurred())
        report("tables_load_cpu_ms", seconds * 1000 / static_cast<double>(state.iterations()), 100);
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qz::bench
