/*
 * Reads and replaces the list of reinforcements in the data store, under one key that getter and
 * setter share.
 */
#include "rules/records/reinforcement.h"

#include "base/data_mgr.h"

namespace qz {
namespace {

constexpr std::string_view kStoreKey = "reinforcementsInfor";

} // namespace

RecordMap<ReinforcementView> reinforcements() {
    return RecordMap<ReinforcementView>(data_mgr::get(kStoreKey));
}

void setReinforcements(const Value& list) {
    data_mgr::set(kStoreKey, RecordView(list).value());
}

} // namespace qz
