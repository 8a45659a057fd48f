#pragma once
// Checks the interface texts: the translation file must hold exactly the keys
// of the key list, each with a non-empty text, and the placeholders the
// screens fill in ({0}, {1}) exactly where they are filled in.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

class TranslationChecker {
public:
    // Placeholders per key, each once; every key not named here must have none.
    static const std::map<std::string, std::multiset<int>>& Placeholders();
    // The placeholder numbers in a text; a brace that opens or closes no
    // "{n}" is reported in `errors`.
    static std::multiset<int> FindPlaceholders(const std::string& text, std::vector<std::string>& errors);
    // `keys` is the key list (one name a line), `json` the translation text.
    static std::vector<std::string> CheckText(const std::string& keys, const std::string& json);
    // Reads <translationDir>/keys.txt and <translationDir>/nl.json.
    static std::vector<std::string> CheckFolder(const std::filesystem::path& translationDir);
};

} // namespace content
