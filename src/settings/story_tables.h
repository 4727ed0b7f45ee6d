// The tutorials, and the dialogues that are played during stage battles.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "consts/numbered.h"
#include "settings/table.h"

namespace qz::settings {

/// A condition whose `cond` is empty is skipped.
struct GuideCheck {
    std::string cond;
    std::string param;
};

struct NoviceGuideRow {
    int id = 0;
    std::string desc;
    /// When positive, the highest player level at which the tutorial starts.
    int level = 0;
    int saveId = 0;
    /// The tutorial that must be done first; -1 for none.
    int previous = 0;
    /// Always four.
    std::vector<GuideCheck> checks;
};

inline constexpr Table<NoviceGuideRow> NoviceGuide{"NoviceGuide"};

struct NoviceGuideStepRow {
    struct Placement {
        int x = 0;
        int y = 0;
        /// The rotation; -1 leaves it alone.
        int r = 0;
    };

    int id = 0;
    std::string desc;
    /// Regions: where to press, where to release a drag, and what is left undimmed.
    std::string touch;
    std::string touchup;
    std::string highLight;
    /// In milliseconds.
    int delay = 0;
    /// The step waits for a tap anywhere, or for a shake.
    bool wait = false;
    bool shake = false;
    bool buzy = false;
    std::string type;
    std::string pos;
    std::string content;
    std::string flash;
    Placement flashPos;
};

/// By tutorial id: its steps in order.
inline constexpr Table<std::vector<NoviceGuideStepRow>> NoviceGuideStep{"NoviceGuideStep"};

struct RaidDramaRow {
    struct Step {
        /// No drama unless positive.
        int dramaId = 0;
    };

    int id = 0;
    std::string desc;
    /// Always twenty.
    Numbered<Step> steps;
};

/// By `Raid` id.
inline constexpr Table<RaidDramaRow> RaidDrama{"RaidDrama"};

struct DramaRow {
    struct Check {
        int param = 0;
    };

    int id = 0;
    std::string desc;
    int raidId = 0;
    int previous = 0;
    /// 1 chains the drama with those that follow it.
    int sameTime = 0;
    /// Always six: 1 and 2 name the moment of the battle, 3 the dialogue group.
    Numbered<Check> checks;
};

inline constexpr Table<DramaRow> Drama{"Drama"};

/// A line of dialogue. Delays are in seconds.
struct DramaLine {
    int id = 0;
    int step = 0;
    /// The speaker; "玩家" stands for the player.
    std::string name;
    std::string image;
    /// 1 is the left, anything else the right.
    int position = 0;
    std::string content;
    /// Before the dialogue starts; read from a group's first line.
    std::optional<double> delay1;
    /// The animation played with the line, its place and its delay.
    std::string effect;
    int flashX = 0;
    int flashY = 0;
    std::optional<double> delay2;
    /// The animation played after a group's last line, its place and its delay.
    std::string afterEffect;
    int flashX1 = 0;
    int flashY1 = 0;
    std::optional<double> delay4;
    std::string music;
    std::optional<double> delay3;
};

/// By drama id, then by dialogue group: the lines in order.
inline constexpr Table<std::map<int, std::vector<DramaLine>>> DramaDlg{"DramaDlg"};

} // namespace qz::settings
