/*
 * Stores accounts and serialised documents in SQLite through a small wrapper that owns a prepared
 * statement. The constructor creates the tables where they are lacking, so the other methods can
 * count on them. A query builds a Statement, which binds its parameters, steps it, and finalises
 * it on leaving the scope; failing statuses become exceptions in check.
 */
#include "server/database.h"

#include <filesystem>
#include <stdexcept>

#include <sqlite3.h>

namespace qz::server {
namespace {

// SQLITE_ROW and SQLITE_DONE are the normal results of a step, not errors. The text is that of the
// connection's latest failure, so it has to be read before another call on it.
void check(sqlite3* connection, int status) {
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

class Statement {
public:
    // Binds the parameters in order, from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the
    // views need to last only for this call. Names and keys are bound as blobs for writing and for
    // lookup alike, because in SQLite a blob never equals a text.
    Statement(sqlite3* connection, const char* sql,
              std::initializer_list<std::string_view> parameters = {})
        : mConnection(connection) {
        sqlite3_stmt* prepared = nullptr;
        check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
        // Owned before the binding starts, so that a bind that throws still finalises the
        // statement.
        mStatement.reset(prepared);
        int index = 0;
        for (const std::string_view bytes : parameters)
            check(connection, sqlite3_bind_blob64(prepared, ++index, bytes.data(), bytes.size(),
                                                  SQLITE_TRANSIENT));
    }

    /// Whether there is another row.
    bool step() {
        const int status = sqlite3_step(mStatement.get());
        check(mConnection, status);
        return status == SQLITE_ROW;
    }

    int number(int column) const { return sqlite3_column_int(mStatement.get(), column); }

    std::string bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(mStatement.get(), column));
        // SQLite returns a null pointer for a blob of length zero.
        return data ? std::string(data, sqlite3_column_bytes(mStatement.get(), column)) : "";
    }

private:
    sqlite3* mConnection;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement{nullptr, sqlite3_finalize};
};

} // namespace

Database::Database(const std::string& directory) : mConnection(nullptr, sqlite3_close) {
    if (!directory.empty())
        std::filesystem::create_directories(directory);
    const std::string path = directory.empty() ? ":memory:" : directory + "/server.db";
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed when the check throws.
    mConnection.reset(opened);
    check(opened, status);
    // With a write-ahead log, NORMAL can lose the latest commits in a power failure but keeps the
    // file consistent.
    execute("PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS accounts"
            " (id INTEGER PRIMARY KEY, name BLOB UNIQUE NOT NULL, hash BLOB NOT NULL);"
            "CREATE TABLE IF NOT EXISTS documents (key BLOB PRIMARY KEY, body BLOB NOT NULL);");
}

void Database::execute(const char* sql) {
    check(mConnection.get(), sqlite3_exec(mConnection.get(), sql, nullptr, nullptr, nullptr));
}

std::optional<Account> Database::findAccount(const std::string& userName) const {
    Statement query(mConnection.get(), "SELECT id, hash FROM accounts WHERE name = ?", {userName});
    if (!query.step())
        return std::nullopt;
    return Account{query.number(0), query.bytes(1)};
}

Account Database::addAccount(const std::string& userName, const std::string& passwordHash) {
    // A name that is already there breaks the UNIQUE constraint, and the step throws.
    Statement(mConnection.get(), "INSERT INTO accounts (name, hash) VALUES (?, ?)",
              {userName, passwordHash})
        .step();
    // An INTEGER PRIMARY KEY is the row id itself, so this is the new account's id.
    return {static_cast<int>(sqlite3_last_insert_rowid(mConnection.get())), passwordHash};
}

Database::Documents Database::loadDocuments() const {
    Documents documents;
    Statement query(mConnection.get(), "SELECT key, body FROM documents");
    while (query.step())
        documents[query.bytes(0)] = query.bytes(1);
    return documents;
}

// Documents whose keys are not in the map stay as they are; those with a known key are
// overwritten.
void Database::saveDocuments(const Documents& documents) {
    if (documents.empty())
        return;
    execute("BEGIN");
    try {
        for (const auto& [key, body] : documents)
            Statement(mConnection.get(), "REPLACE INTO documents VALUES (?, ?)", {key, body})
                .step();
        execute("COMMIT");
    } catch (...) {
        // Not through execute, whose exception would replace the one that is being passed on.
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace qz::server
