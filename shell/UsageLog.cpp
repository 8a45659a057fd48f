/*
 * Appends usage events to a file, one JSON object a line. Open must have succeeded first; until
 * then Write returns false and the event is not kept.
 */
#include "shell/UsageLog.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/DateTime.h"

std::string UsageLog::Open() {
    std::lock_guard lock(mutex_);
    std::error_code ec;
    // A bare file name has no folder to make, and an empty path would be reported as an error.
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), ec);
        if (ec) return "cannot make " + file_.parent_path().string() + ": " + ec.message();
    }
    out_.open(file_, std::ios::out | std::ios::app | std::ios::binary);
    if (!out_) return "cannot open " + file_.string() + ": " + std::strerror(errno);
    return {};
}

bool UsageLog::Write(std::string_view name, std::string_view parameterName, std::string_view value) {
    nlohmann::json line;
    line["time"] = DateTime::Now().ToString();
    line["name"] = std::string(name);
    // The caller names this key; "time" or "name" would replace the field set above.
    line[std::string(parameterName)] = std::string(value);
    // A text that is not valid UTF-8 is recorded with replacement marks rather than lost.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex_);
    if (!out_.is_open()) return false;
    out_ << text << '\n';
    // Flushed line by line, so an event survives a sudden end and a failed write shows in the
    // result.
    out_.flush();
    return static_cast<bool>(out_);
}
