#pragma once

#include <map>
#include <string_view>
#include <typeinfo>

namespace qz::settings {

namespace detail {
/// The rows loaded under a name, or null. Throws when they are of another type.
const void* findRows(std::string_view name, const std::type_info& type);
[[noreturn]] void throwNoSuchRow(std::string_view name, long long key);
} // namespace detail

/// The name of a data table, through which its rows are read:
///
///     const ItemRow& item = Item.at(typeId);
///     for (const auto& [id, scene] : Scene) ...    // in key order
///
/// The rows belong to the module `settings`, and keep their addresses when it reloads them. A table
/// that is not loaded is empty. A number that the file leaves empty reads -1.
template <typename Row, typename Key = int>
class Table {
public:
    using Rows = std::map<Key, Row>;

    /// `name` is the table's KeyName in the manifest.
    constexpr explicit Table(std::string_view name) : mName(name) {}

    /// Null when the key has no row.
    const Row* find(Key key) const {
        const Rows& all = rows();
        const auto found = all.find(key);
        return found == all.end() ? nullptr : &found->second;
    }

    /// Throws std::out_of_range, naming the table and the key, when the key has no row.
    const Row& at(Key key) const {
        const Row* row = find(key);
        if (!row)
            detail::throwNoSuchRow(mName, static_cast<long long>(key));
        return *row;
    }

    bool contains(Key key) const { return find(key) != nullptr; }
    int size() const { return static_cast<int>(rows().size()); }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }

    const Rows& rows() const {
        static const Rows kNone;
        const void* loaded = detail::findRows(mName, typeid(Rows));
        return loaded ? *static_cast<const Rows*>(loaded) : kNone;
    }

private:
    std::string_view mName;
};

/// What an empty numeric cell reads.
inline constexpr int kEmptyCell = -1;

/// An item and how many of it.
struct ItemCount {
    int id = 0;
    int count = 0;
};

/// The same, where the records call the amount `num`.
struct ItemNum {
    int id = 0;
    int num = 0;
};

} // namespace qz::settings
