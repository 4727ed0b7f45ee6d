#pragma once

#include "settings/growth_tables.h"

namespace qz {

/// Draws by weight from a row of the table `Lottery`. Null without such a row, or without weights.
const settings::LotteryPrize* drawLotteryPrize(int rowId);

} // namespace qz
