/*
 * Splits the seconds by division and remainder: 3725 gives "01", "02" and "05".
 */
#include "interface/countdown.h"

#include "base/time_mgr.h"
#include "core/format.h"

namespace qz {

// Hours do not wrap at a day.
Countdown::Countdown(std::int64_t seconds)
    : hour(format("%02d", seconds / time_mgr::kHour)),
      min(format("%02d", seconds % time_mgr::kHour / time_mgr::kMinute)),
      sec(format("%02d", seconds % time_mgr::kMinute)) {}

} // namespace qz
