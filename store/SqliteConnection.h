#pragma once
// One open database file, used by one thread at a time (connections are never
// shared between threads while in use). It keeps the statements it prepared,
// so a query run again on the same connection skips the parse.
//
// Thread safety: everything here is for the owning thread, except Interrupt,
// which any thread may call while the connection is open.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteConnection {
public:
    // How long a statement waits for a file locked by another connection
    // before it gives up with "database is locked". Writes take milliseconds,
    // so this is only reached when something is badly stuck; well below it, no
    // write of an overlapping job is ever turned away. A raised stop flag ends
    // the wait at once (quitting never waits for a lock).
    static constexpr int kBusyTimeoutMs = 30000;
    // Statements kept per connection; the game has a few dozen distinct ones.
    static constexpr std::size_t kStatementCacheSize = 64;

    // Opens "URI=file:<path>" (or a bare path) for reading and writing. The
    // file must exist: a missing database is an error, never a new empty one.
    // stop, when given, must outlive the connection.
    explicit SqliteConnection(std::string_view connectionString, const std::atomic<bool>* stop = nullptr);
    // Creates the file when it is missing (the database builder, tests).
    static SqliteConnection Create(const std::string& path);
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&&) = delete;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs SQL without parameters (schema, pragmas).
    void Exec(const std::string& sql);
    std::int64_t LastInsertRowId() const;
    sqlite3* Handle() const { return db_; }
    const std::string& Path() const { return path_; }
    // Makes the statement running now (on the owning thread) stop with an
    // "interrupted" error. Any thread.
    void Interrupt();
    // True while a transaction is open on this connection.
    bool InTransaction() const;

    // The file path of a connection string "URI=file:<path>".
    static std::string PathOf(std::string_view connectionString);

    // A prepared statement kept by the connection, lent to one SqliteCommand
    // at a time.
    struct Statement {
        sqlite3_stmt* stmt = nullptr;
        std::vector<std::string> columns;
        bool lent = false;
        // SQLite prepares a kept statement again by itself when another
        // connection changed the schema; "SELECT *" may then list other
        // columns, so the names are read again after such a step.
        int reprepares = 0;
        void ReadColumnsIfReprepared();
        void ReadColumns();
        ~Statement();
    };
    // The kept statement for sql, prepared on first use; null when it is lent
    // already (a nested run of the same SQL) or the cache is full, in which
    // case the caller prepares its own. Throws on SQL that does not prepare.
    Statement* Borrow(const std::string& sql);
    static std::unique_ptr<Statement> Prepare(sqlite3* db, const std::string& sql);

private:
    SqliteConnection(const std::string& path, int flags, const std::atomic<bool>* stop);
    static int BusyWait(void* self, int attempt);

    sqlite3* db_ = nullptr;
    std::string path_;
    const std::atomic<bool>* stop_ = nullptr;
    std::int64_t busySinceMs_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
};
