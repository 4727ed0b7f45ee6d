/*
 * Loads the skill table and the table that describes how skills are shown and heard. The Cast and
 * Injuries cells of the latter pack several codes into one text, which readEffectCodes unpacks
 * with getBitwise, turning a parse error into a refusal that names the column. The enum fields of
 * the skill table are tested in a later pass, by checkSkill.
 */
#include "core/strings.h"
#include "settings/check_rules.h"
#include "settings/loader.h"
#include "settings/skill_tables.h"

namespace qz::settings {

// Reads the text two characters at a time from the front and returns the codes as a set, so they
// come out sorted and without repeats: "030103" gives 1 and 3. Empty text gives an empty set. A
// piece that is not an integer throws std::invalid_argument, and the codes gathered so far are
// lost.
std::set<int> getBitwise(std::string_view text) {
    constexpr std::size_t kCodeDigits = 2;
    std::set<int> codes;
    // remove_prefix moves the start of the local view; the caller's text is not changed.
    for (; text.size() >= kCodeDigits; text.remove_prefix(kCodeDigits)) {
        const std::optional<int> code = parseInteger(text.substr(0, kCodeDigits));
        if (!code)
            throw std::invalid_argument("is not a run of two-digit codes");
        codes.insert(*code);
    }
    return codes;
}

namespace {

void loadSkill(const Cells& cells, decltype(Skill)::Rows& rows) {
    SkillRow& skill = addById(rows, cells);
    skill.targetType = cells.member<SkillTargetType>("TargetType");
    skill.rate = cells.integer("Rate");
    skill.waitTime = cells.integer("WaitTime");
    skill.buffType = cells.member<SkillBufferType>("BuffType");
    skill.targetObject = cells.member<SkillTargetObject>("TargetObject");
    skill.buffVal = cells.integer("BuffValue");
    skill.valType = cells.member<SkillValueType>("ValueType");
}

void checkSkill(const decltype(Skill)::Rows& rows) {
    for (const auto& [id, skill] : rows) {
        const RowCheck check("技能表(Skill.csv)", id);
        // Rule names follow the field names, not the column headings: the ValueType column is
        // checked as "valType".
        check("targetType", skill.targetType);
        check("targetObject", skill.targetObject);
        check("buffType", skill.buffType);
        check("valType", skill.valType);
    }
}

std::set<int> readEffectCodes(const Cells& cells, std::string_view column) {
    try {
        return getBitwise(cells.text(column));
    } catch (const std::invalid_argument& error) {
        // getBitwise knows nothing of tables, so the column is added to its message here. refuse
        // must not return, since no set is returned after it.
        cells.refuse(column, error.what());
    }
}

void loadSkillShow(const Cells& cells, decltype(SkillShow)::Rows& rows) {
    SkillShowRow& show = addById(rows, cells);
    show.name = cells.text("Name");
    show.desc = cells.text("Desc");
    show.type = cells.integer("Type");
    show.maleCastMusicPath = cells.text("MaleCastMusicPath");
    show.femaleCastMusicPath = cells.text("FemaleCastMusicPath");
    show.maleInjuriesMusicPath = cells.text("MaleInjuriesMusicPath");
    show.femaleInjuriesMusicPath = cells.text("FemaleInjuriesMusicPath");
    show.flyEffectPath = cells.text("FlyEffectPath");
    show.flyEffectImagePath = cells.text("FlyEffectImagePath");
    show.font = cells.text("Font");
    show.effectPath = cells.text("EffectPath");
    show.isBigSkill = cells.integer("IsBigSkill");
    show.isPlayAnim = cells.integer("IsPlayAnim");
    show.isTalent = cells.flag("IsTalent");
    show.cast = readEffectCodes(cells, "Cast");
    show.injuries = readEffectCodes(cells, "Injuries");
    show.castTime = cells.seconds("CastTime");
    show.flipX = cells.flag("FlipX");
    show.triggerFrame = cells.seconds("TriggerFrame");
    show.isShowInCamp = cells.flag("IsShowInCamp");
    show.stagnateTime = cells.seconds("StagnateTime");
    show.effectBgPath = cells.text("EffectBgPath");
    // Stays without a value when the trimmed cell does not read as a number, which keeps "no shock
    // given" distinct from a shock of 0.
    show.shock = core::parseNumber(core::trim(cells.text("Shock")));
    show.attackTime = cells.integer("AttackTime");
    show.intervalTime = cells.seconds("IntervalTime");
    show.hurtTime = cells.seconds("HurtTime");
}

const Routines routines{
    "load_skill",
    {
        {"loadSkill", loadSkill},
        {"loadSkillShow", loadSkillShow},
    },
    {
        {"checkSkill", checkSkill},
    },
};

} // namespace
} // namespace qz::settings
