#pragma once

#include "interface/widget.h"

namespace qz {

/// The player's sheet. Shown or not, it counts the seconds towards the next point of stamina and of
/// energy, also in the player record.
class CUiBaseInfor : public CWidget {
public:
    explicit CUiBaseInfor(const std::string& layout);

    void process(double nowTick) override;
    /// Redraws everything from the records, and restarts the countdowns.
    void onUpdataBaseInfor();

private:
    /// Stamina or energy.
    struct Vital {
        /// Its field in the player record, and the stem of its labels' names.
        const char* name;
        const char* maxField;
        const char* timeField;
        int recoverTime;

        int count = -1;
        int maxCount = -1;
        std::int64_t secondsToNext = -1;
        std::int64_t secondsToFull = -1;
    };

    void drawPlayer();
    void drawDailyActivities();
    void restart(Vital& vital);
    /// False when the record doesn't tell how long the vital has been regaining.
    bool countSecond(Vital& vital);
    void drawCount(const Vital& vital);
    void drawTime(const std::string& stem, std::int64_t seconds);

    void onConfirm();

    Vital mStamina;
    Vital mEnergy;
};

} // namespace qz
