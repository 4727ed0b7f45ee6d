#pragma once

#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace qz::settings {

/// Keeps what a reload removed alive, because a screen may still be looking at it.
using Attic = std::vector<std::shared_ptr<void>>;

template <typename T>
void overwrite(T& target, const T& source, Attic&) {
    target = source;
}

/// Entries under the same key keep their addresses.
template <typename Key, typename T>
void overwrite(std::map<Key, T>& target, const std::map<Key, T>& source, Attic& attic) {
    auto removed = std::make_shared<std::map<Key, T>>();
    for (auto entry = target.begin(); entry != target.end();) {
        if (source.contains(entry->first))
            ++entry;
        else
            removed->insert(target.extract(entry++));
    }
    if (!removed->empty())
        attic.push_back(std::move(removed));
    for (const auto& [key, value] : source)
        overwrite(target[key], value, attic);
}

/// The rows of one table, whatever their type.
class StoredTable {
public:
    template <typename Rows>
    static StoredTable make() {
        return {typeid(Rows), std::make_shared<Rows>(),
                [](void* target, void* source, Attic& attic) {
                    overwrite(*static_cast<Rows*>(target), *static_cast<Rows*>(source), attic);
                }};
    }

    /// Null unless the rows are of this type.
    void* rowsAs(const std::type_info& type) const {
        return type == *mType ? mRows.get() : nullptr;
    }

    /// Takes over the contents of `fresh`, in place where `keepAddresses` asks for it.
    void replaceWith(StoredTable fresh, bool keepAddresses, Attic& attic) {
        if (keepAddresses && *fresh.mType == *mType) {
            mOverwrite(mRows.get(), fresh.mRows.get(), attic);
            return;
        }
        attic.push_back(mRows);
        *this = std::move(fresh);
    }

private:
    using Overwrite = void (*)(void* target, void* source, Attic&);

    StoredTable(const std::type_info& type, std::shared_ptr<void> rows, Overwrite overwrite)
        : mType(&type), mRows(std::move(rows)), mOverwrite(overwrite) {}

    const std::type_info* mType;
    std::shared_ptr<void> mRows;
    Overwrite mOverwrite;
};

} // namespace qz::settings
