/*
 * Opens one SQLite file, waits for locks on it and keeps prepared statements for reuse. The
 * constructor opens the handle and installs BusyWait, which SQLite calls with this object as its
 * argument when a lock is in the way. SqliteCommand gets its statement through Borrow, or through
 * Prepare when Borrow returns null, and hands a borrowed one back by clearing lent. Kept
 * statements are finalized before the handle closes.
 */
#include "store/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "store/SqliteError.h"

namespace {
constexpr std::string_view kUriPrefix = "URI=";
constexpr std::string_view kFilePrefix = "file:";

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

std::string SqliteConnection::PathOf(std::string_view s) {
    if (s.substr(0, kUriPrefix.size()) == kUriPrefix) s.remove_prefix(kUriPrefix.size());
    if (s.substr(0, kFilePrefix.size()) == kFilePrefix) s.remove_prefix(kFilePrefix.size());
    return std::string(s);
}

SqliteConnection::SqliteConnection(std::string_view connectionString, const std::atomic<bool>* stop)
    : SqliteConnection(PathOf(connectionString), SQLITE_OPEN_READWRITE, stop) {}

SqliteConnection SqliteConnection::Create(const std::string& path) {
    return SqliteConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
}

SqliteConnection::SqliteConnection(const std::string& path, int flags, const std::atomic<bool>* stop)
    : path_(path), stop_(stop) {
    // SQLite would take an empty name as a request for a private temporary database.
    if (path.empty()) throw SqliteError("the database is not set up (no connection string)");
    // The path is opened as a plain file name, never as a URI, so no character
    // in the data directory's name can change how it is opened.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when the open fails. The destructor does not run
    // after this constructor throws, so the handle is closed here, once its message is copied.
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(message + " (" + path + ")", rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    // Our own wait instead of sqlite3_busy_timeout: it also looks at the stop flag.
    sqlite3_busy_handler(db_, &SqliteConnection::BusyWait, this);
}

int SqliteConnection::BusyWait(void* self, int attempt) {
    auto* c = static_cast<SqliteConnection*>(self);
    if (c->stop_ && c->stop_->load()) return 0;
    const std::int64_t now = NowMs();
    // SQLite counts attempts from 0 for each new wait, so the 30 seconds start afresh. The sleeps
    // run 1, 2, 3 ms and so on up to 10 ms, so a raised stop flag is seen after about 10 ms at
    // most.
    if (attempt == 0) c->busySinceMs_ = now;
    if (now - c->busySinceMs_ >= kBusyTimeoutMs) return 0;
    // Short sleeps first: most locks are a write of a few milliseconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(attempt + 1, 10)));
    return c->stop_ && c->stop_->load() ? 0 : 1;
}

SqliteConnection::Statement::~Statement() { sqlite3_finalize(stmt); }

SqliteConnection::~SqliteConnection() {
    statements_.clear();  // finalized before the close
    if (db_) sqlite3_close_v2(db_);
}

// Kept statements live on the heap, so their addresses survive the move; a SqliteCommand's
// reference to the old connection does not follow it.
SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)),
      path_(std::move(other.path_)),
      stop_(other.stop_),
      statements_(std::move(other.statements_)) {
    // The busy handler must find the object that owns the handle now.
    if (db_) sqlite3_busy_handler(db_, &SqliteConnection::BusyWait, this);
}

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

void SqliteConnection::Interrupt() {
    if (db_) sqlite3_interrupt(db_);
}

// SQLite turns autocommit back on when it rolls back by itself, so this follows the real state and
// not the SQL that was sent.
bool SqliteConnection::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

std::unique_ptr<SqliteConnection::Statement> SqliteConnection::Prepare(sqlite3* db, const std::string& sql) {
    auto s = std::make_unique<Statement>();
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()) + 1, SQLITE_PREPARE_PERSISTENT,
                                      &s->stmt, nullptr);
    if (rc != SQLITE_OK) throw SqliteError(sqlite3_errmsg(db), rc);
    s->ReadColumns();
    return s;
}

void SqliteConnection::Statement::ReadColumns() {
    reprepares = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int n = sqlite3_column_count(stmt);
    columns.clear();
    columns.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        columns.emplace_back(name ? name : "");
    }
}

// The counter is read without resetting it, so a difference from the saved value means a
// re-prepare since the names were last read.
void SqliteConnection::Statement::ReadColumnsIfReprepared() {
    if (sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0) != reprepares) ReadColumns();
}

SqliteConnection::Statement* SqliteConnection::Borrow(const std::string& sql) {
    if (auto it = statements_.find(sql); it != statements_.end()) {
        if (it->second->lent) return nullptr;
        it->second->lent = true;
        return it->second.get();
    }
    // Nothing is evicted: once 64 statements are kept, a command with other SQL prepares its own
    // each time.
    if (statements_.size() >= kStatementCacheSize) return nullptr;
    // Prepared before the map is touched, so failing SQL leaves no entry. The map holds pointers,
    // so the returned Statement stays put when the map grows.
    auto s = Prepare(db_, sql);
    s->lent = true;
    return statements_.emplace(sql, std::move(s)).first->second.get();
}
