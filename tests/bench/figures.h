#pragma once

#include <string>

namespace qz::bench {

/// Records a measured figure for bench.json; lower is better. A later report of a name replaces
/// the earlier one, so a benchmark that is run several times keeps its last and longest run.
void report(const std::string& name, double value, double limit);

/// The processor time that this thread has used, which other programs do not inflate.
double cpuSeconds();

} // namespace qz::bench
