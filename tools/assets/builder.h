#pragma once

#include "assets/plan.h"

namespace qz::assets {

struct BuildReport {
    int made = 0;
    int removed = 0;
    Words errors;
};

/// Brings `output` up to date, on all cores. Files of an earlier build that are no longer planned
/// are removed. Slow results are shared through the folder `cache`, unless it is empty.
BuildReport build(const Plan& plan, const std::filesystem::path& output,
                  const std::filesystem::path& cache);

} // namespace qz::assets
