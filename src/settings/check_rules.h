// The rules that the check routines of all tables share.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace qz::settings {

/// Tests one value of a row against the rule named `key`. A fault throws a Refusal; what is only
/// suspicious is logged as a warning.
void checkKeyError(std::string_view tableLabel, int id, std::string_view key,
                   std::optional<double> value);

/// checkKeyError for the values of one row: `check("quality", item.quality)`.
class RowCheck {
public:
    RowCheck(std::string_view tableLabel, int id) : mTableLabel(tableLabel), mId(id) {}

    template <typename Number>
    void operator()(std::string_view key, Number value) const {
        checkKeyError(mTableLabel, mId, key, static_cast<double>(value));
    }

    /// For a reference that may be left out.
    void ifPositive(std::string_view key, int value) const {
        if (value > 0)
            (*this)(key, value);
    }

    template <typename Ids>
    void each(std::string_view key, const Ids& ids) const {
        for (const int id : ids)
            (*this)(key, id);
    }

    void each(std::string_view key, const std::map<int, int>& idsByPosition) const {
        for (const auto& [position, id] : idsByPosition)
            (*this)(key, id);
    }

    /// Tests the `id` of each entry.
    template <typename Entries>
    void eachId(std::string_view key, const Entries& entries) const {
        for (const auto& entry : entries)
            (*this)(key, entry.id);
    }

private:
    std::string_view mTableLabel;
    int mId;
};

} // namespace qz::settings
