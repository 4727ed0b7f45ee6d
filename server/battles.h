// What an area needs to hold a battle:
//
//     void duel(Request& request, int rank) {
//         const Outcome outcome = fightRole(request.role, holderOf(rank));
//         const Spoils spoils{.prize = {.money = outcome.win ? 500 : 0}};
//         request.role.give(spoils.prize);
//         request.reply("SyncBattleReport", reportOf(outcome, CombatType::Pvp, rank, spoils));
//     }
//
//     const BattleKind kind(CombatType::Pvp, duel);    // only where `StartBattle` asks for it
#pragma once

#include "server/area.h"
#include "server/fight.h"

namespace qz::server {

/// Hands the `StartBattle` requests of one type to `start`, with their `id`. The player has a
/// lineup by then, and a refusal travels as `SC_BattleRet`.
class BattleKind {
public:
    BattleKind(CombatType type, void (*start)(Request& request, int id));
};

/// Both change nothing, and refuse the request when a lineup is empty.
Outcome fightMonsters(Role& role, const settings::Positions& monsters);
Outcome fightRole(Role& role, Role& opponent);

/// What one fight, or several, have given.
struct Spoils {
    struct Growth {
        int exp = 0;
        int oldLv = 0;
        int newLv = 0;
    };

    Prize prize = {};
    /// The player's experience, and arena points.
    int exp = 0;
    int point = 0;
    /// By lineup position.
    std::map<int, Growth> heroes = {};

    /// The `expInfo` of a message.
    Value expInfo() const;
};

/// Gives the role what `wins` won fights bring: experience for it and its lineup, the currencies,
/// and the drops, which are drawn for each fight.
Spoils grantSpoils(Role& role, const settings::FightPrize& prize, int wins = 1);

/// The payload of `SyncBattleReport`.
Value reportOf(const Outcome& outcome, CombatType type, int id, const Spoils& spoils = {});

/// Keeps a new level from the client until its result screen asks with `CS_GetPlrLvExp`, so that
/// what the level unlocks comes after the playback. Only for battles that end on that screen.
void holdBackLevel(Role& role);

} // namespace qz::server
