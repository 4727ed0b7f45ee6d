#pragma once

#include "consts/egame.h"
#include "rules/records/record_view.h"

namespace qz {

/// `HasItemType` to the ids of all items or titles that the player has ever owned.
using CollectionView = RecordMap<FlagMap>;

/// The signed-in player's collection, from the data store.
CollectionView collection();
FlagMap collection(HasItemType kind);
void setCollection(const Value& record);

/// The scenes whose whole series of hero cards is owned, by scene id.
FlagMap completedSeries();

} // namespace qz
