#pragma once
// Integer key-value store kept in a JSON file ({"Music": 1, ...}) in the user's
// config directory. Every change is written at once, atomically (a temporary
// file in the same directory, then rename), so a crash never leaves half a file.
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    // Reads the file if it exists; a missing or unreadable file is an empty store.
    explicit Preferences(std::filesystem::path file);

    // The store of the running game: ConfigPath()/preferences.json, opened on first use.
    static Preferences& Shared();
    // Re-opens the shared store on another file (tests, a changed config directory).
    static void ResetShared(const std::filesystem::path& file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    // The file is written only when something changed; false when writing failed (logged).
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::filesystem::path& File() const { return file_; }

private:
    bool WriteLocked() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, int, std::less<>> values_;
};

} // namespace engine
