#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qz {

[[noreturn]] void throwNoSuchEntry(long long number, int first, int last);

/// A list whose entries are numbered from `First`: by level, quality, slot or rank. A number may be
/// an integer or an enumeration member, and may come from the server: no lookup is unsafe.
template <typename T, int First = 1>
class Numbered {
public:
    Numbered() = default;
    Numbered(std::initializer_list<T> entries) : mEntries(entries) {}

    /// Null when there is no such entry.
    template <typename Number>
    const T* find(Number number) const {
        const auto wanted = static_cast<long long>(number);
        if (wanted < First || wanted > last())
            return nullptr;
        return &mEntries[static_cast<std::size_t>(wanted - First)];
    }

    /// Throws std::out_of_range when there is no such entry.
    template <typename Number>
    const T& at(Number number) const {
        const T* entry = find(number);
        if (!entry)
            throwNoSuchEntry(static_cast<long long>(number), First, last());
        return *entry;
    }

    /// An empty value (no image, 0) when there is no such entry.
    template <typename Number>
    const T& operator[](Number number) const {
        static const T kNone{};
        const T* entry = find(number);
        return entry ? *entry : kNone;
    }

    int size() const { return static_cast<int>(mEntries.size()); }
    bool empty() const { return mEntries.empty(); }
    /// The number of the last entry.
    int last() const { return First + size() - 1; }

    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    void push_back(T entry) { mEntries.push_back(std::move(entry)); }

private:
    std::vector<T> mEntries;
};

} // namespace qz
