/*
 * Holds a JSON object of whole numbers in memory, answers reads from there and rewrites the entire
 * file on a change. The constructor runs the text through Parse and splits it into values_, which
 * callers see, and kept_, which is only carried along to the next write. SetInt, DeleteKey and
 * DeleteAll change these under mutex_ and finish in WriteLocked, which merges both again. A file
 * that could not be read or parsed sets unreadable_, and the first write then moves it out of the
 * way.
 */
#include "engine/io/Preferences.h"

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonText.h"

namespace engine {
namespace {
std::mutex sharedMutex;
std::unique_ptr<Preferences> shared;

// Deeper than any preferences file.
constexpr int kMaxDepth = 32;

// The first free name of the form <file>.unreadable, <file>.unreadable.2, ...
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto aside = file;
        aside += n == 1 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
        if (!std::filesystem::exists(aside, ec) || n >= 1000) return aside;
    }
}
} // namespace

Preferences::Contents Preferences::Parse(std::string_view text) {
    Contents out;
    const auto json = JsonText::Parse(text, kMaxDepth, out.error);
    if (json.is_discarded()) return out;
    if (!json.is_object()) {
        out.error = "not a JSON object";
        return out;
    }
    for (const auto& [key, value] : json.items()) {
        // An integer above the signed 64-bit range is held as unsigned and would turn negative if
        // read as int64, so each kind has its own comparison. 3000000000 is unsigned and over
        // 2147483647, so it lands in kept; -5 takes the signed branch and fits; 1.0 is a
        // floating-point number and does not.
        const bool fits = value.is_number_integer() &&
                          (value.is_number_unsigned() ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                                      : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                            value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (fits) {
            out.values[key] = static_cast<int>(value.get<std::int64_t>());
        } else {
            out.kept[key] = value;
            out.ignoredKeys.push_back(key);
        }
    }
    return out;
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Error("Preferences: cannot read " + file_.string() + ", using the defaults");
        // Without this flag the next change would replace a file whose contents were never seen.
        unreadable_ = true;
        return;
    }
    Contents contents = Parse(text.str());
    if (!contents.error.empty()) {
        Log::Error("Preferences: cannot read " + file_.string() + " (" + contents.error +
                   "), using the defaults; the file is kept aside at the first change");
        unreadable_ = true;
        return;
    }
    for (const auto& key : contents.ignoredKeys)
        Log::Error("Preferences: " + file_.string() + ": \"" + key + "\" is not a whole number (" +
                   contents.kept[key].dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 40) +
                   "), the default is used; the value is kept in the file");
    values_ = std::move(contents.values);
    kept_ = std::move(contents.kept);
}

Preferences& Preferences::Shared() {
    std::lock_guard lock(sharedMutex);
    if (!shared) shared = std::make_unique<Preferences>(Application::ConfigPath() / "preferences.json");
    return *shared;
}

// Destroys the previous store, so a reference obtained from Shared() before this call must no
// longer be used.
void Preferences::ResetShared(const std::filesystem::path& file) {
    std::lock_guard lock(sharedMutex);
    shared = std::make_unique<Preferences>(file);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

bool Preferences::SetInt(std::string_view key, int value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return true;
    values_[std::string(key)] = value;
    // Keeps a key out of both maps at once. With "Music": 0.0 in kept_, SetInt("Music", 1) stores
    // 1 and drops the 0.0; left there, it would return to the file after a later DeleteKey.
    kept_.erase(std::string(key));
    return WriteLocked();
}

bool Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    values_.erase(it);
    return WriteLocked();
}

// Also drops the kept members, and writes even when the store was already empty.
bool Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    kept_ = nlohmann::json::object();
    return WriteLocked();
}

// The caller must hold mutex_. It is not recursive, so nothing here may call a public method that
// locks it.
bool Preferences::WriteLocked() {
    nlohmann::json json = kept_;
    for (const auto& [key, value] : values_) json[key] = value;
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (unreadable_) {
        const auto aside = AsideName(file_);
        std::filesystem::rename(file_, aside, ec);
        // With the file still in place, nothing is written and unreadable_ stays set, so the next
        // change tries again. If the file has vanished meanwhile there is nothing to keep, and the
        // write goes on.
        if (ec && std::filesystem::exists(file_)) {
            Log::Error("Preferences: cannot keep the unreadable " + file_.string() + " aside (" + ec.message() +
                       "), not writing over it");
            return false;
        }
        if (!ec) Log::Info("Preferences: the unreadable file is kept as " + aside.string());
        unreadable_ = false;
    }
    std::string error;
    if (!AtomicFile::Write(file_, text, error)) {
        Log::Error("Preferences: cannot write " + file_.string() + ": " + error);
        return false;
    }
    return true;
}

} // namespace engine
