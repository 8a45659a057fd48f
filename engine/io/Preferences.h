#pragma once
// Integer key-value store kept in a JSON file ({"Music": 1, ...}) in the user's
// config directory. Every change is written at once, whole or not at all
// (AtomicFile), so a crash never leaves half a file.
//
// What it cannot use is never lost: a member that is not a whole number
// ("Music": 0.0) reads as absent, is logged once with the file and the key, and
// is written back unchanged with the next change; a file that is not a JSON
// object reads as empty and is kept aside (<file>.unreadable) before the first
// change replaces it.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Preferences {
public:
    // What a preferences text holds, as read.
    struct Contents {
        std::map<std::string, int, std::less<>> values;
        nlohmann::json kept = nlohmann::json::object(); // members of another type, kept as they are
        std::vector<std::string> ignoredKeys;            // the members in `kept`
        std::string error;                               // set when the text is not a JSON object
    };
    static Contents Parse(std::string_view text);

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
    bool WriteLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, int, std::less<>> values_;
    nlohmann::json kept_ = nlohmann::json::object();
    bool unreadable_ = false; // the file on disk could not be read: keep it aside before replacing it
};

} // namespace engine
