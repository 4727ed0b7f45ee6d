#include "bench/figures.h"
#include "core/json.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <map>

namespace qz::bench {
namespace {

struct Figure {
    double value;
    double limit;
};

std::map<std::string, Figure> gFigures;

bool writeFigures(const std::string& file) {
    const Value list = Value::list();
    for (const auto& [name, figure] : gFigures) {
        list.append(
            Value::table({{"name", name}, {"value", figure.value}, {"limit", figure.limit}}));
        std::printf("%-28s %10.3f  limit %-6g %s\n", name.c_str(), figure.value, figure.limit,
                    figure.value <= figure.limit ? "" : "MISSED");
    }
    return platform::files::writeFile(file, toJson(list, 2) + "\n");
}

} // namespace

void report(const std::string& name, double value, double limit) {
    gFigures[name] = {value, limit};
}

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace qz::bench

/// Usage: moonquill-bench [--benchmark_...] [FILE]. FILE is build/bench.json unless given.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The memory of a visit to every state is measured over that of a bare window, in a process
    // that has drawn nothing else yet.
    if (const std::string filter = benchmark::GetBenchmarkFilter();
        filter.empty() || filter == ".") {
        benchmark::ConsoleReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter, "^visitingEveryState/");
        benchmark::RunSpecifiedBenchmarks(&reporter, "-^visitingEveryState/");
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return qz::bench::writeFigures(argc > 1 ? argv[1] : MOONQUILL_BENCH_FILE) ? 0 : 1;
}
