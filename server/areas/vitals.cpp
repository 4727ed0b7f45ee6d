// Stamina and energy come back with time.
#include "consts/game_set.h"
#include "server/area.h"

namespace qz::server {
namespace {

// The first three are field names in the player's record, which lets one loop serve stamina and
// energy alike.
struct Vital {
    const char* points;
    const char* most;
    const char* secondsCounted;
    int secondsPerPoint;
};

constexpr Vital kVitals[] = {
    {PlayerView::kStamina, PlayerView::kMaxStamina, PlayerView::kTimeStamina,
     GameSet.StaminaResumeTime},
    {PlayerView::kEnergy, PlayerView::kMaxEnergy, PlayerView::kTimeEnergy,
     GameSet.EnergyResumeTime},
};

// Adds the passed seconds to those left from last time and pays out whole points. At 300 seconds a
// point, 700 counted seconds give 2 points and leave 100.
void regain(Role& role, std::int64_t seconds) {
    const Value record = role.record();
    for (const Vital& vital : kVitals) {
        const std::int64_t points = record[vital.points].asInt();
        // Points may stand above the maximum. Nothing is missing then, and none are taken away.
        const std::int64_t missing = std::max<std::int64_t>(record[vital.most].asInt() - points, 0);
        const std::int64_t counted = record[vital.secondsCounted].asInt() + seconds;
        const std::int64_t gained = std::min(counted / vital.secondsPerPoint, missing);
        record.set(vital.points, points + gained);
        // Once full, the count starts again at 0, so time spent at the maximum isn't saved up for
        // later points.
        record.set(vital.secondsCounted, gained == missing ? 0 : counted % vital.secondsPerPoint);
        // The client counts the seconds itself, and is corrected with each point.
        if (gained > 0)
            role.resend(vital.secondsCounted);
        else
            role.assumeKnown(vital.secondsCounted);
    }
}

const AreaRegistration area({.name = "vitals", .onTime = regain});

} // namespace
} // namespace qz::server
