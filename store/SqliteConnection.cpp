#include "store/SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

#include "store/SqliteError.h"

namespace {
constexpr std::string_view kUriPrefix = "URI=";
constexpr std::string_view kFilePrefix = "file:";
} // namespace

std::string SqliteConnection::PathOf(std::string_view s) {
    if (s.substr(0, kUriPrefix.size()) == kUriPrefix) s.remove_prefix(kUriPrefix.size());
    if (s.substr(0, kFilePrefix.size()) == kFilePrefix) s.remove_prefix(kFilePrefix.size());
    return std::string(s);
}

SqliteConnection::SqliteConnection(std::string_view connectionString)
    : SqliteConnection(PathOf(connectionString), SQLITE_OPEN_READWRITE) {}

SqliteConnection SqliteConnection::Create(const std::string& path) {
    return SqliteConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

SqliteConnection::SqliteConnection(const std::string& path, int flags) {
    if (path.empty()) throw SqliteError("the database is not set up (no connection string)");
    // The path is opened as a plain file name, never as a URI, so no character
    // in the data directory's name can change how it is opened.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(message + " (" + path + ")", rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
}

SqliteConnection::~SqliteConnection() {
    if (db_) sqlite3_close_v2(db_);
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

void SqliteConnection::Exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqliteError(message, rc);
    }
}

std::int64_t SqliteConnection::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
