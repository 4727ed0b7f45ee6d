#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "consts/egame.h"
#include "core/value.h"

/// The battle router: the one door through which a battle is started and left.
///
/// A battle passes through the states "entrybattle" and "combat" to the `result` state of its
/// type's row, and from the result screen to the row's `returnName`.
namespace qz::combat_mgr {

/// A row of the routing table.
struct Route {
    CombatType id{};
    std::string returnName;
    std::string result;
    /// The battle admits a card lent by another player.
    bool isFriend = false;
    /// 1: the playback opens with the zoom.
    int prologue = 0;
};

struct Battle {
    Route info;
    CombatType typeId{};
    int id = 0;
};

void init(std::string_view table = "settings/ui/combatswitch.csv");
const std::map<CombatType, Route>& getConfigInfo();

// Starting

/// The `line` of `StartBattle`: each position that holds a card, under its own number.
Value occupiedPositions();

/// Asks for a battle with the player's lineup; `id` is a stage, or an opponent's rank. False when
/// the lineup is empty, which it tells the player, or when the request didn't go out. `callback`
/// runs once the battle has been left.
bool combat(CombatType type, int id, std::function<void()> callback = {});
void addCallback(std::function<void()> callback);

/// True while a requested battle waits for its report. Popups and guides hold back meanwhile.
bool getPreCombated();
void setPreCombated(bool pending);

// For the network client

/// True: the report has come in time.
void setMsgtimeOut(bool arrived);
/// Throws for a type that has no row.
void setCurrent(CombatType typeId, int id);
/// The server has refused the request, so no report is awaited.
void disarmTimeout();
/// Says that the lineup is empty, and leads there.
void askForLineup();
/// Forgets the battle and its callbacks, when the player signs out.
void reset();

// Ending

/// The battle of the last report, until it is left; else null.
const Battle* getCurrent();
/// The playback has ended: shows the result.
void result();
/// Leaves the battle for its return state, or for home when there is no battle.
void returnLayout();

} // namespace qz::combat_mgr
