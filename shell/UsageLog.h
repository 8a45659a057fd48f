#pragma once
// The desktop's usage-log client: one JSON line per event appended to a file
// in the data directory ({"time":"2026-07-01 10:15:02.1234567","name":
// "scene_started_exercise","platform":"Linux 6.1.0 (x86_64)"}). Nothing
// leaves the machine.
//
// Threads: Open runs once on a worker (the start-up check); Write on the main
// thread after the check succeeded. Both take the log's lock.
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "core/Analytics.h"

class UsageLog : public Analytics::Client {
public:
    explicit UsageLog(std::filesystem::path file) : file_(std::move(file)) {}

    // The check: the folder exists (made if need be) and the file opens for
    // appending. Empty when it does, otherwise what went wrong.
    std::string Open();
    bool Write(std::string_view name, std::string_view parameterName, std::string_view value) override;

    const std::filesystem::path& File() const { return file_; }
    static constexpr const char* kFileName = "usage.jsonl";

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::ofstream out_;
};
