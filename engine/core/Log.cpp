#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    bool capturing = false;
    std::vector<LogEntry> captured;
};
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (s.toStderr) {
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        s.file << tag << text << '\n';
        s.file.flush();
    }
    if (s.capturing) s.captured.push_back({level, std::string(text)});
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetStderr(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = enabled;
}

void Log::StartCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
}

void Log::StopCapture() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
}

std::vector<LogEntry> Log::Captured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.captured;
}

void Log::ClearCaptured() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.captured.clear();
}

bool Log::CapturedContains(std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (const auto& e : s.captured)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace engine
