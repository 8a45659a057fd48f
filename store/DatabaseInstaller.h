#pragma once
// The first-start copy of the shipped database into persistent storage.
#include <filesystem>
#include <string>

class SqliteConnection;

class DatabaseInstaller {
public:
    struct Result {
        bool ok = false;
        bool copied = false;  // false when a copy already existed
        std::string error;    // why it failed (English, for the log)
    };

    // Copies source (a file path, or a URL when it contains "://") to
    // destination unless destination exists; an existing file is never
    // replaced. The bytes go to a temporary file first, are checked to be a
    // database and only then linked into place, so a failed copy leaves
    // nothing behind that a later start would take for a good database.
    static Result Install(const std::string& source, const std::filesystem::path& destination);

    // Prepares the persistent copy for concurrent jobs (write-ahead log).
    // Returns the journal mode now in use.
    static std::string PrepareForJobs(SqliteConnection& database);

    // Why the database file cannot serve the game, or empty when it can: an
    // empty file, one that is no database, fails the quick integrity check,
    // or lacks a table or column the queries read (Schema::Problem). Any
    // other failure (a lock, a read error) is thrown: it tells nothing about
    // the file, which must not be set aside for it.
    static std::string Problem(const std::filesystem::path& database, SqliteConnection& connection);

    // Moves a family's unusable database out of the way under a name of its
    // own, "<name>.unusable-<yyyyMMdd-HHmmss>[-n]", with its write-ahead log
    // and index beside it: never deleted and never overwritten. Returns the
    // new path; throws when it cannot be moved.
    static std::filesystem::path KeepAside(const std::filesystem::path& database);

    // Removes the temporary files "<name>.part<pid>" that a copy cut short
    // left behind, only those whose process is gone (a running instance may
    // be writing its own). Returns how many were removed.
    static int RemoveAbandonedParts(const std::filesystem::path& database);

private:
    static bool ReadSource(const std::string& source, std::string& bytes, std::string& error);
};
