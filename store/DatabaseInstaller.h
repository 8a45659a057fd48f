#pragma once
// The first-start copy of the shipped database into persistent storage.
#include <filesystem>
#include <string>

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
    static std::string PrepareForJobs(const std::filesystem::path& database);

private:
    static bool ReadSource(const std::string& source, std::string& bytes, std::string& error);
};
