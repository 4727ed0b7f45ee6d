// What a skill does and how the battle screen plays it. Both tables have the same keys.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "consts/egame.h"
#include "settings/table.h"

namespace qz::settings {

struct SkillRow {
    int id = 0;
    SkillTargetType targetType{};
    /// The chance that it fires, in percent.
    int rate = 0;
    int waitTime = 0;
    SkillBufferType buffType{};
    SkillTargetObject targetObject{};
    int buffVal = 0;
    SkillValueType valType{};
};

inline constexpr Table<SkillRow> Skill{"Skill"};

/// Times are in seconds; an empty cell gives -0.001.
struct SkillShowRow {
    int id = 0;
    std::string name;
    std::string desc;
    /// The playback kind.
    int type = 0;
    std::string maleCastMusicPath;
    std::string femaleCastMusicPath;
    std::string maleInjuriesMusicPath;
    std::string femaleInjuriesMusicPath;
    /// The particle file of a flying effect, and its image.
    std::string flyEffectPath;
    std::string flyEffectImagePath;
    /// The comma-separated glyph numbers of the name banner.
    std::string font;
    std::string effectPath;
    /// 0 for an ordinary skill, else the kind of close-up.
    int isBigSkill = 0;
    /// Below 0, a big skill shows its name banner.
    int isPlayAnim = 0;
    bool isTalent = false;
    /// The card effects run on the caster and on the targets.
    std::set<int> cast;
    std::set<int> injuries;
    double castTime = 0;
    /// Mirrors the effect when it is played against the enemy side.
    bool flipX = false;
    /// From the start of the effect to the hit.
    double triggerFrame = 0;
    /// Places the effect at the caster's own side.
    bool isShowInCamp = false;
    /// How long a big skill's intro holds.
    double stagnateTime = 0;
    std::string effectBgPath;
    /// The strength of the screen shake.
    std::optional<double> shock;
    /// The number of hits: a count, not a time.
    int attackTime = 0;
    /// The pause between the hits, and the hold after them.
    double intervalTime = 0;
    double hurtTime = 0;
};

inline constexpr Table<SkillShowRow> SkillShow{"SkillShow"};

/// The two-digit effect codes of a text: "0115" gives 1 and 15, and a last odd character is
/// ignored. Throws std::invalid_argument at a pair that is no number.
std::set<int> getBitwise(std::string_view text);

} // namespace qz::settings
