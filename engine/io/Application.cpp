/*
 * Holds the program's process-wide settings in one static record, behind one mutex that the public
 * functions take to reach it. Getters of the record return copies, so a result stays valid while
 * another thread sets a new value. The data and configuration directories are worked out on first
 * request, which makes the order matter: the product name has to be set before. Opening a web
 * address and the pause state do not use the record; the latter is forwarded to Engine.
 */
#include "engine/io/Application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {
struct AppState {
    std::mutex mutex;
    std::filesystem::path dataPath;
    std::filesystem::path assetsPath;
    std::filesystem::path configPath;
    std::string productName;
    std::string version = "0.1.0";
    std::string startProblem;
    bool playing = false;
};
AppState& State() {
    static AppState s;
    return s;
}

// The product's name as a directory: lower case (the caller holds the lock).
std::string DirectoryName(const AppState& s) {
    std::string name = s.productName.empty() ? std::string(program_invocation_short_name) : s.productName;
    // The unsigned char parameter is needed because tolower is undefined for most negative values,
    // which a plain char may hold. Spaces stay: "My Game" gives "my game".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// An empty variable counts as unset, and without HOME the path starts at the working directory.
// With HOME=/home/me and the product "Demo", the default data path becomes
// /home/me/.local/share/demo.
std::filesystem::path XdgDir(const AppState& s, const char* var, const char* fallback) {
    if (const char* v = std::getenv(var); v && *v) return std::filesystem::path(v) / DirectoryName(s);
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / fallback / DirectoryName(s);
}

// A failure to create the directory is dropped here; the caller gets the path all the same and
// meets the error when using it.
std::filesystem::path Ensure(std::filesystem::path p) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}
} // namespace

std::filesystem::path Application::PersistentDataPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Kept once computed, so a later SetProductName does not move it; setting an empty path brings
    // the default back.
    if (s.dataPath.empty()) s.dataPath = XdgDir(s, "XDG_DATA_HOME", ".local/share");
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

// Takes no lock itself: AssetsPath does, and one thread must not lock a std::mutex twice.
std::filesystem::path Application::StreamingAssetsPath() { return AssetsPath() / "StreamingAssets"; }

std::filesystem::path Application::ConfigPath() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.configPath.empty()) s.configPath = XdgDir(s, "XDG_CONFIG_HOME", ".config");
    return Ensure(s.configPath);
}

void Application::SetConfigPath(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.configPath = path;
}

std::string Application::ProductName() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.productName.empty() ? std::string(program_invocation_short_name) : s.productName;
}

void Application::SetProductName(const std::string& name) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.productName = name;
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

std::string Application::StartProblem() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.startProblem;
}

void Application::SetStartProblem(const std::string& text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.startProblem = text;
}

std::string Application::OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Unknown";
    return std::string(u.sysname) + " " + u.release + " (" + u.machine + ")";
}

bool Application::IsOpenableURL(const std::string& url) {
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    if (!web || url.size() <= 8) return false;
    // unsigned char keeps bytes from 0x80 up, as in UTF-8, out of the first test; as negative
    // chars they would be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableURL(url)) {
        Log::Error("Application: refusing to open address: " + url);
        return false;
    }
    // Fixed argument vector: the address is one argument, never parsed by a shell.
    std::string program = "xdg-open";
    // The argument vector takes non-const strings, hence the copy.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself and need not set errno.
    if (rc != 0) {
        Log::Error("Application: cannot start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    // Reap it off the main thread so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    Log::Info("Application: opening " + url);
    // True means that xdg-open was started; its exit status is collected and ignored.
    return true;
}

Event<bool>& Application::applicationPause() { return Engine::applicationPause(); }

bool Application::IsPaused() { return Engine::IsPaused(); }

} // namespace engine
