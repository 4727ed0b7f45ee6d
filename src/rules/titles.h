// What the titles screen and the server both ask about achievement titles.
#pragma once

#include <cstdint>

#include "rules/records/collection.h"
#include "rules/records/player.h"
#include "settings/player_tables.h"

namespace qz {

/// The kinds of achievement, numbered as their tags are in `global::titleName`.
enum class TitleTrack {
    None,
    Vip,
    Stages,
    Arena,
    Handbook,
    Friends,
    MoneyTree,
    Conquests,
    Rescues,
    WormHole,
    Stars,
};

TitleTrack trackOf(const settings::TitleRow& title);

/// The initiative that the titles held give each hero of the lineup.
int titleSpeed(const PlayerView& owner);

/// How far a player has come on a track; for VIP, the premium currency bought. The stages and the
/// arena, which only the server judges, give 0.
std::int64_t titleProgress(TitleTrack track, const PlayerView& owner,
                           const CollectionView& collected, int friendCount);

} // namespace qz
