/*
 * Screens JSON text for excessive nesting with a flat scan and then parses it, reporting failure
 * as a discarded value and a message instead of an exception.
 */
#include "engine/io/JsonText.h"

namespace engine {

bool JsonText::NestedDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Brackets inside a string do not count, and an escaped quote does not end it.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With maxDepth 2, [[1]] passes and [[[1]]] stops at the third bracket.
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

nlohmann::json JsonText::Parse(std::string_view text, int maxDepth, std::string& error) {
    error.clear();
    if (NestedDeeperThan(text, maxDepth)) {
        error = "nested deeper than " + std::to_string(maxDepth);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        error = std::string("not JSON: ") + e.what();
    }
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

} // namespace engine
