#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace qz::platform {

/// A file of texts by key. A damaged file is renamed to "<path>.damaged" and replaced by one that
/// holds whatever could still be read. When no file can be used, the texts last for this run.
class LocalStorage {
public:
    static constexpr std::string_view kInMemory = ":memory:";

    explicit LocalStorage(const std::string& path);
    ~LocalStorage();
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    std::optional<std::string> getItem(std::string_view key);
    bool setItem(std::string_view key, std::string_view text);
    bool removeItem(std::string_view key);

private:
    int open(const std::string& path);
    int replaceDamaged(const std::string& path);
    bool write(const char* sql, std::initializer_list<std::string_view> arguments);

    sqlite3* mDatabase = nullptr;
};

} // namespace qz::platform
