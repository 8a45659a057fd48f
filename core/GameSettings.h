#pragma once
// Values the implementer supplies: read from the environment first, then from
// settings.json in the user's config directory, else the built-in default.
#include <optional>
#include <string>
#include <string_view>

class GameSettings {
public:
    // The environment variable envName, else the member jsonKey of settings.json.
    static std::optional<std::string> Get(std::string_view envName, std::string_view jsonKey);
    // As Get, read as a decimal integer; defaultValue when absent or not a number.
    static int GetInt(std::string_view envName, std::string_view jsonKey, int defaultValue);
};
