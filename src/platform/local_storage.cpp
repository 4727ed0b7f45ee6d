/*
 * Keeps pairs of key and value in one SQLite table. The constructor opens the file; a damaged one
 * is set aside and its readable rows are copied to a new one, and if no file can be used, a
 * database in memory takes its place. Each statement goes through run(), which gathers the rows
 * and a status, and failed reads and writes of items are logged rather than thrown.
 */
#include "platform/local_storage.h"

#include "core/format.h"
#include "core/log_sink.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace qz::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 500;

// After an error, rows still holds what was read before it; replaceDamaged() relies on that.
struct Outcome {
    int status = SQLITE_OK;
    std::vector<std::vector<std::string>> rows;
};

Outcome run(sqlite3* database, const char* sql,
            std::initializer_list<std::string_view> arguments = {}) {
    sqlite3_stmt* prepared = nullptr;
    Outcome outcome{sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr)};
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared,
                                                                               &sqlite3_finalize);
    if (outcome.status != SQLITE_OK)
        return outcome;
    int position = 0;
    for (const std::string_view argument : arguments) {
        // Parameters count from 1. SQLITE_STATIC means that SQLite makes no copy, which works
        // because the arguments outlive the statement. An empty view may hold a null pointer,
        // which would bind NULL instead of an empty text.
        sqlite3_bind_text64(prepared, ++position, argument.empty() ? "" : argument.data(),
                            argument.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    while ((outcome.status = sqlite3_step(prepared)) == SQLITE_ROW) {
        auto& row = outcome.rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
            // The byte count is asked for after the text, so it is the length of the UTF-8 form,
            // and text with zero bytes inside keeps its full length. NULL becomes an empty string.
            row.emplace_back(text ? text : "", sqlite3_column_bytes(prepared, column));
        }
    }
    if (outcome.status == SQLITE_DONE)
        outcome.status = SQLITE_OK;
    return outcome;
}

void warn(const std::string& text) {
    core::log(core::LogLevel::Warning, "STORAGE", text);
}

std::string unusedName(const std::string& wanted) {
    std::string name = wanted;
    std::error_code error;
    // With "a.damaged" and "a.damaged-2" taken, the name is "a.damaged-3".
    for (int copy = 2; fs::exists(name, error); ++copy)
        name = format("%s-%d", wanted, copy);
    return name;
}

} // namespace

LocalStorage::LocalStorage(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    int status = open(path);
    // Only these two codes speak of bad contents. After others, such as a busy file, the file
    // stays where it is.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        status = replaceDamaged(path);
    if (status != SQLITE_OK) {
        warn(format("%s: %s; nothing will be saved", path, sqlite3_errstr(status)));
        open(std::string(kInMemory));
    }
}

LocalStorage::~LocalStorage() {
    sqlite3_close(mDatabase);
}

int LocalStorage::open(const std::string& path) {
    sqlite3_close(mDatabase);
    // SQLite usually hands out a handle even when opening fails; it is closed by the next open()
    // or the destructor.
    if (const int status = sqlite3_open(path.c_str(), &mDatabase); status != SQLITE_OK)
        return status;
    sqlite3_busy_timeout(mDatabase, kBusyTimeoutMs);
    // sqlite3_open() hardly looks at the contents, so a file that is no database shows up here at
    // the earliest. The check gives the single row "ok" or else describes a problem, and the 1
    // stops it at the first.
    const Outcome check = run(mDatabase, "PRAGMA integrity_check(1)");
    if (check.status != SQLITE_OK)
        return check.status;
    if (check.rows.empty() || check.rows[0][0] != "ok")
        return SQLITE_CORRUPT;
    return run(mDatabase, "CREATE TABLE IF NOT EXISTS items(key TEXT PRIMARY KEY, value TEXT)")
        .status;
}

int LocalStorage::replaceDamaged(const std::string& path) {
    // NOT INDEXED reads the table itself and not the index of its key, which may be the broken
    // part. The status is left aside: whatever rows came are worth keeping.
    const Outcome salvaged = run(mDatabase, "SELECT key, value FROM items NOT INDEXED");
    sqlite3_close(mDatabase);
    // open() closes mDatabase first, so an old pointer left here would be closed twice.
    mDatabase = nullptr;

    const std::string aside = unusedName(path + ".damaged");
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        return SQLITE_CANTOPEN;
    warn(format("%s is damaged; it was set aside as %s", path, aside));

    // The rename has freed the path, so this creates a new file with an empty table for the rows.
    const int status = open(path);
    for (const auto& row : salvaged.rows)
        setItem(row[0], row[1]);
    return status;
}

bool LocalStorage::write(const char* sql, std::initializer_list<std::string_view> arguments) {
    const int status = run(mDatabase, sql, arguments).status;
    // Needs at least one argument. Both callers put the key first, so the log names the key and
    // not the value.
    if (status != SQLITE_OK)
        warn(format("cannot write '%s': %s", *arguments.begin(), sqlite3_errstr(status)));
    return status == SQLITE_OK;
}

std::optional<std::string> LocalStorage::getItem(std::string_view key) {
    const Outcome found = run(mDatabase, "SELECT value FROM items WHERE key = ?", {key});
    if (found.status != SQLITE_OK)
        warn(format("cannot read '%s': %s", key, sqlite3_errstr(found.status)));
    // A failed read that brought no row looks to the caller like an absent key; only the log tells
    // them apart.
    if (found.rows.empty())
        return std::nullopt;
    return found.rows[0][0];
}

bool LocalStorage::setItem(std::string_view key, std::string_view text) {
    return write("INSERT OR REPLACE INTO items(key, value) VALUES(?, ?)", {key, text});
}

bool LocalStorage::removeItem(std::string_view key) {
    return write("DELETE FROM items WHERE key = ?", {key});
}

} // namespace qz::platform
