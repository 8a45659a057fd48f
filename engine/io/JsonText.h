#pragma once
// Parsing JSON that comes from outside (files, the automation channel, web
// answers) without trusting its shape: nesting deeper than the caller allows
// is refused before the parser sees it, since copying, printing or destroying
// a deeply nested value recurses and a hostile text would exhaust the stack.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    // The value, or a discarded value with `error` set ("not JSON: ...",
    // "nested deeper than N").
    static nlohmann::json Parse(std::string_view text, int maxDepth, std::string& error);
    // True when arrays and objects nest deeper than maxDepth (strings are skipped).
    static bool NestedDeeperThan(std::string_view text, int maxDepth);
};

} // namespace engine
