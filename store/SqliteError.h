#pragma once
#include <stdexcept>
#include <string>

// A failure reported by the database layer; what() is its own message.
class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(const std::string& message, int code = 1) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};
