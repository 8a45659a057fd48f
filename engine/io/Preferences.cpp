#include "engine/io/Preferences.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Application.h"

namespace engine {
namespace {
std::mutex sharedMutex;
std::unique_ptr<Preferences> shared;
} // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        std::ifstream in(file_);
        const auto json = nlohmann::json::parse(in);
        for (const auto& [key, value] : json.items())
            if (value.is_number_integer()) values_[key] = value.get<int>();
    } catch (const std::exception& e) {
        Log::Error("Preferences: cannot read " + file_.string() + ", starting empty: " + e.what());
        values_.clear();
    }
}

Preferences& Preferences::Shared() {
    std::lock_guard lock(sharedMutex);
    if (!shared) shared = std::make_unique<Preferences>(Application::ConfigPath() / "preferences.json");
    return *shared;
}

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
    return WriteLocked();
}

bool Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return true;
    values_.erase(it);
    return WriteLocked();
}

bool Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    return WriteLocked();
}

bool Preferences::WriteLocked() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values_) json[key] = value;
    const std::string text = json.dump(2) + "\n";

    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    auto temp = file_;
    temp += ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    bool ok = out != nullptr;
    if (ok) {
        ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
        ok = std::fflush(out) == 0 && ok;
        // On disk before the rename, so the rename never exposes an empty file.
        ok = ::fsync(fileno(out)) == 0 && ok;
        ok = std::fclose(out) == 0 && ok;
    }
    if (ok) {
        std::filesystem::rename(temp, file_, ec);
        ok = !ec;
    }
    if (!ok) {
        Log::Error("Preferences: cannot write " + file_.string());
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

} // namespace engine
