#pragma once

#include "consts/egame.h"
#include "rules/records/prize.h"

namespace qz {

/// A battle has twelve slots: the player's lineup positions 1 to 6, then those of the wave's
/// enemies.
inline constexpr int kSideSlots = 6;
inline constexpr int kBattleSlots = 2 * kSideSlots;
inline constexpr int kMaxWaves = 3;
/// In one wave.
inline constexpr int kMaxBouts = 30;

/// The key in BattleReportView::enemy() of a wave's position; both count from 1.
constexpr int enemyKey(int wave, int position) {
    return (wave - 1) * kSideSlots + position;
}

/// What one hit did to its target.
class HarmView : public RecordView {
public:
    using RecordView::RecordView;

    /// What the target has left, in percent of its maximum. At 0 it falls.
    double hp() const { return read(kHp).asNumber(); }
    void setHp(double percent) const { write(kHp, percent); }
    bool hasType() const { return has(kType); }
    combatHarmType type() const { return read(kType).asEnum<combatHarmType>(); }
    void setType(combatHarmType type) const { write(kType, type); }
    /// The amount of the hit: the field `value`.
    double amount() const { return read(kValue).asNumber(); }
    void setAmount(double number) const { write(kValue, number); }

private:
    static constexpr const char* kHp = "hp";
    static constexpr const char* kType = "type";
    static constexpr const char* kValue = "value";
};

/// One use of a skill.
class BattleActionView : public RecordView {
public:
    using RecordView::RecordView;

    /// The acting slot.
    int idx() const { return read(kIdx).asInt(); }
    void setIdx(int slot) const { write(kIdx, slot); }
    /// A key of `SkillShow`.
    int skillId() const { return read(kSkillId).asInt(); }
    void setSkillId(int id) const { write(kSkillId, id); }
    /// By target slot; never empty.
    RecordMap<HarmView> targets() const { return {*this, kInfo}; }

    void addHarm(int slot, combatHarmType type, double amount, double hpLeft) const {
        const HarmView harm = targets().at(slot);
        harm.setType(type);
        harm.setAmount(amount);
        harm.setHp(hpLeft);
    }

private:
    static constexpr const char* kIdx = "idx";
    static constexpr const char* kSkillId = "skillId";
    static constexpr const char* kInfo = "info";
};

/// Actions that are played together, with a short stagger; never empty.
using ActionGroupView = RecordMap<BattleActionView>;
using BoutView = RecordMap<ActionGroupView>;
using WaveView = RecordMap<BoutView>;

class BattleEnemyView : public RecordView {
public:
    using RecordView::RecordView;

    /// A key of `Monster` or of `Item`, as type() says.
    int id() const { return read(kId).asInt(); }
    void setId(int id) const { write(kId, id); }
    EnemyType type() const { return read(kType).asEnum<EnemyType>(); }
    void setType(EnemyType type) const { write(kType, type); }
    double speed() const { return read(kSpeed).asNumber(); }
    void setSpeed(double number) const { write(kSpeed, number); }

private:
    static constexpr const char* kId = "id";
    static constexpr const char* kType = "type";
    static constexpr const char* kSpeed = "speed";
};

/// The payload of `SyncBattleReport`: the whole course of a battle.
///
///     const BattleReportView report(Value::table());
///     const BattleActionView action = report.waves().append().append().append().append();
///     action.addHarm(7, combatHarmType::crit, 120, 40);
class BattleReportView : public RecordView {
public:
    using RecordView::RecordView;

    static constexpr const char* kId = "id";
    static constexpr const char* kType = "type";

    /// What was fought: a key of `Raid` or `WormholesRaid`, or the opponent.
    int id() const { return read(kId).asInt(); }
    void setId(std::int64_t id) const { write(kId, id); }
    CombatType type() const { return read(kType).asEnum<CombatType>(); }
    void setType(CombatType type) const { write(kType, type); }
    bool win() const { return read(kWin).truthy(); }
    void setWin(bool won) const { write(kWin, won); }
    FightAssess assess() const { return read(kAssess).asEnum<FightAssess>(); }
    void setAssess(FightAssess grade) const { write(kAssess, grade); }

    /// The field `info`.
    RecordMap<WaveView> waves() const { return {*this, kInfo}; }
    /// The enemies of all waves, by enemyKey().
    RecordMap<BattleEnemyView> enemy() const { return {*this, kEnemy}; }
    /// By lineup position.
    NumberMap speed() const { return {*this, kSpeed}; }
    /// Its items are in the list form.
    PrizeView prize() const { return {*this, kPrize}; }
    /// By lineup position.
    RecordMap<ExpGainView> expInfo() const { return {*this, kExpInfo}; }

    /// The opening battle: the own heroes come from self(), not from the player's lineup.
    bool isTest() const { return read(kIsTest).truthy(); }
    void setIsTest(bool flag) const { write(kIsTest, flag); }
    /// Lineup position to `Item` id.
    NumberMap self() const { return {*this, kSelf}; }

    /// A deep copy.
    BattleReportView clone() const { return BattleReportView(value().clone()); }

private:
    static constexpr const char* kWin = "win";
    static constexpr const char* kAssess = "assess";
    static constexpr const char* kInfo = "info";
    static constexpr const char* kEnemy = "enemy";
    static constexpr const char* kSpeed = "speed";
    static constexpr const char* kPrize = "prize";
    static constexpr const char* kExpInfo = "expInfo";
    static constexpr const char* kIsTest = "isTest";
    static constexpr const char* kSelf = "self";
};

} // namespace qz
