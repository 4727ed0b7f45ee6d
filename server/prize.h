#pragma once

#include <cstdint>
#include <map>

#include "core/value.h"

namespace qz::server {

/// A reward, and the three forms in which messages carry one.
struct Prize {
    std::int64_t money = 0;
    std::int64_t rmb = 0;
    /// Counts by item id.
    std::map<int, int> items;

    Prize& operator+=(const Prize& other);

    /// {money, rmb, items: [{count, id}]}
    Value listForm() const;
    /// {money, rmb, items: {id: count}}
    Value mapForm() const;
    /// {money, rmb, item: {id: count}}
    Value singularMapForm() const;
};

} // namespace qz::server
