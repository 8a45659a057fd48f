#include "engine/io/Application.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {
struct AppState {
    std::mutex mutex;
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath;
    std::filesystem::path configPath;
    std::string version = "0.1.0";
    bool playing = false;
};
AppState& State() {
    static AppState s;
    return s;
}

std::filesystem::path XdgDir(const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return std::filesystem::path(v) / "verapolo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback / "verapolo";
}

std::filesystem::path Ensure(std::filesystem::path p) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}
} // namespace

std::filesystem::path Application::PersistentDataPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.dataPath.empty()) s.dataPath = XdgDir("XDG_DATA_HOME", ".local/share");
    return Ensure(s.dataPath);
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dataPath = path;
}

std::filesystem::path Application::AssetsPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.assetsPath;
}

void Application::SetAssetsPath(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.assetsPath = path;
}

std::filesystem::path Application::StreamingAssetsPath() { return AssetsPath() / "StreamingAssets"; }

std::filesystem::path Application::ConfigPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.configPath.empty()) s.configPath = XdgDir("XDG_CONFIG_HOME", ".config");
    return Ensure(s.configPath);
}

void Application::SetConfigPath(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.configPath = path;
}

std::string Application::Version() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.version;
}

void Application::SetVersion(const std::string& version) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.version = version;
}

bool Application::IsPlaying() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.playing;
}

void Application::SetPlaying(bool playing) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.playing = playing;
}

} // namespace engine
