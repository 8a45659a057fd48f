#pragma once
// A transaction guard: BEGIN IMMEDIATE in the constructor, ROLLBACK in the
// destructor unless Commit ran. Everything written in between lands whole or
// not at all, also when the process is killed halfway.
//
// IMMEDIATE takes the write lock at the start (waiting through the busy
// handler), so two writers never meet halfway and fail on the upgrade.
// WARNING: one guard per connection at a time; SQLite does not nest BEGIN.
class SqliteConnection;

class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Makes the writes permanent; throws when the commit fails (the
    // destructor then rolls back). Committing twice is an error.
    void Commit();

private:
    SqliteConnection& connection_;
    bool done_ = false;
};
