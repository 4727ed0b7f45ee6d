#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace qz::server {

struct Account {
    int id = 0;
    std::string passwordHash;
};

/// The server's SQLite file: accounts, and documents (serialised Values) by key.
/// Every failure throws std::runtime_error.
class Database {
public:
    using Documents = std::map<std::string, std::string>;

    /// An empty directory name keeps everything in memory.
    explicit Database(const std::string& directory);

    std::optional<Account> findAccount(const std::string& userName) const;
    Account addAccount(const std::string& userName, const std::string& passwordHash);

    Documents loadDocuments() const;
    /// All of them or none.
    void saveDocuments(const Documents& documents);

private:
    void execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

} // namespace qz::server
