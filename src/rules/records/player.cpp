/*
 * Binds the player record to its key in the data store, for reading and for resetting.
 */
#include "rules/records/player.h"

#include "base/data_mgr.h"

namespace qz {
namespace {

constexpr std::string_view kStoreKey = "player_infor";

} // namespace

PlayerView player() {
    return PlayerView(data_mgr::get(kStoreKey));
}

PlayerView resetPlayer() {
    return PlayerView(data_mgr::set(kStoreKey));
}

} // namespace qz
