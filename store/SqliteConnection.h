#pragma once
// One open database file. A job opens its own, uses it on its own thread and
// closes it; connections are never shared between threads.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;

class SqliteConnection {
public:
    // How long a statement waits for a file locked by another job before it
    // gives up with "database is locked". Writes take milliseconds, so this is
    // only reached when something is badly stuck; well below it, no write of an
    // overlapping job is ever turned away.
    static constexpr int kBusyTimeoutMs = 30000;

    // Opens "URI=file:<path>" (or a bare path) for reading and writing. The
    // file must exist: a missing database is an error, never a new empty one.
    explicit SqliteConnection(std::string_view connectionString);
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

    // The file path of a connection string "URI=file:<path>".
    static std::string PathOf(std::string_view connectionString);

private:
    SqliteConnection(const std::string& path, int flags);
    sqlite3* db_ = nullptr;
};
