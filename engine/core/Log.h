#pragma once
// The engine's log: an information and an error level, written to stderr and
// to a log file, and capturable by tests. Safe to call from any thread.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Appends every line to this file as well (the data directory's log).
    static void SetFile(const std::filesystem::path& path);
    static void SetStderr(bool enabled);

    // Capture for tests and the automation driver: every line from now on is kept.
    static void StartCapture();
    static void StopCapture();
    static std::vector<LogEntry> Captured();
    static void ClearCaptured();
    // True when some captured line contains the given text.
    static bool CapturedContains(std::string_view text);
};

} // namespace engine
