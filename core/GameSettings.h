#pragma once
// Values the implementer supplies: read from the environment first, then from
// settings.json in the user's config directory, else the built-in default.
// A file that is not a JSON object, or a member of the wrong type, gives the
// default and one log line naming the file and the key; the file is only read.
#include <optional>
#include <string>
#include <string_view>

class GameSettings {
public:
    // The environment variable envName, else the member jsonKey of settings.json.
    static std::optional<std::string> Get(std::string_view envName, std::string_view jsonKey);
    // As Get, read as a decimal integer; defaultValue when absent or not a number.
    static int GetInt(std::string_view envName, std::string_view jsonKey, int defaultValue);

    // The member jsonKey of a settings text: a string, or an integer as its
    // decimal digits. nullopt when absent or unusable; `problem` then says why
    // (empty when the key is simply absent).
    static std::optional<std::string> Lookup(std::string_view text, std::string_view jsonKey, std::string& problem);
};
