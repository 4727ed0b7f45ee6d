/*
 * Wraps the collection records of the data store in typed views. Reading and writing share one
 * key, so that both reach the same record.
 */
#include "rules/records/collection.h"

#include "base/data_mgr.h"

namespace qz {
namespace {

constexpr std::string_view kStoreKey = "icon";

} // namespace

CollectionView collection() {
    return CollectionView(data_mgr::get(kStoreKey));
}

FlagMap collection(HasItemType kind) {
    return collection().at(kind);
}

void setCollection(const Value& record) {
    data_mgr::set(kStoreKey, CollectionView(record).value());
}

FlagMap completedSeries() {
    return FlagMap(data_mgr::get("getRaidIcon"));
}

} // namespace qz
