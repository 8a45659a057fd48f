/*
 * Writes each log line to up to three places: stderr, an appended file and an in-memory list that
 * can be searched. Info and Error go through Write, and the switches for each place live in one
 * shared state. Every public method that touches this state takes its mutex, so lines from several
 * threads do not mix and a file cannot be swapped in the middle of a line.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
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
// Built on first use, so logging works even from another static object's constructor.
LogState& State() {
    static LogState state;
    return state;
}

// Local time as the rest of the system writes dates: yyyy-MM-dd HH:mm:ss.FFFFFFF.
std::string Stamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Keeps the part below a second in steps of 100 ns, seven digits: 123456789 ns becomes
    // 1234567.
    const auto ticks = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1000000000 / 100;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%07lld", static_cast<long long>(ticks));
    return text;
}
} // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (s.toStderr) {
        // A string_view need not end in a zero byte, so the length is passed along.
        std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
    }
    if (s.file.is_open()) {
        // The file is read later: each line says when.
        s.file << Stamp() << ' ' << tag << text << '\n';
        // Flushed per line, so the file is up to date even if the program dies soon after.
        s.file.flush();
    }
    if (s.capturing) s.captured.push_back({level, std::string(text)});
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    // An empty path just ends file logging.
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
    // Returns a copy made under the lock, so the caller can walk it while other threads log.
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
