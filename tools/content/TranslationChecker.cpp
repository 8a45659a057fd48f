/*
 * Compares a key list with a JSON translation and returns every problem as a line of text, so an
 * empty result means the two agree. CheckFolder loads both files and hands their contents to
 * CheckText, which goes on after most problems and stops early only when the JSON cannot be parsed
 * or is not an object. For each listed text it scans the braces with FindPlaceholders and compares
 * the numbers with the table in Placeholders. Nothing is kept between calls except that constant
 * table.
 */
#include "tools/content/TranslationChecker.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/content/TextUtil.h"

namespace content {

namespace {

// False means only that the file could not be opened; an empty file gives an empty string and
// true. Binary mode keeps the bytes as they are, so lines of a CRLF file still end in a carriage
// return when CheckText splits them.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// The set is sorted and keeps repeats, so 1, 0, 0 prints as "{0}, {0}, {1}".
std::string Describe(const std::multiset<int>& numbers) {
    std::string out;
    for (int n : numbers) {
        out += (out.empty() ? "{" : ", {") + std::to_string(n) + "}";
    }
    return out.empty() ? "none" : out;
}

} // namespace

const std::map<std::string, std::multiset<int>>& TranslationChecker::Placeholders() {
    static const std::map<std::string, std::multiset<int>> kPlaceholders = {
        {"component_wheel_info_round", {0}},
        {"component_wheel_info_player_turn", {0}},
        {"component_practice_endgame_title", {0, 1}},
        {"component_practice_endgame_avatar_title", {0}},
        {"component_practice_endgame_avatar_title_none", {0}},
        {"scene_practice_progress", {0, 1}},
        {"medaille_course", {0, 1}},
    };
    return kPlaceholders;
}

std::multiset<int> TranslationChecker::FindPlaceholders(const std::string& text, std::vector<std::string>& errors) {
    std::multiset<int> found;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '}') {
            errors.push_back("a '}' that closes no placeholder");
            ++i;
            continue;
        }
        if (text[i] != '{') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
        // Besides an empty or unclosed brace this refuses more than three digits: for "{123}" end
        // - i is 4, for "{1234}" it is 5. That keeps std::stoi below within range.
        if (end == i + 1 || end >= text.size() || text[end] != '}' || end - i > 4) {
            // The formatter would throw on this; the screen would show nothing.
            errors.push_back("a '{' that opens no placeholder {n}");
            // Only the brace itself is skipped, so the scan resumes inside it and "{x}" gives two
            // errors, one for each brace.
            ++i;
            continue;
        }
        found.insert(std::stoi(text.substr(i + 1, end - i - 1)));
        i = end + 1;
    }
    return found;
}

std::vector<std::string> TranslationChecker::CheckText(const std::string& keys, const std::string& json) {
    std::vector<std::string> errors;
    std::vector<std::string> order;
    std::set<std::string> wanted;
    std::istringstream lines(keys);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string key = Trim(line);
        if (key.empty()) {
            continue;
        }
        if (key != line) {
            errors.push_back("keys.txt:" + std::to_string(number) + ": spaces around the key \"" + key + "\"");
        }
        // A repeated key still goes into `order`, so when the JSON lacks it, that is reported once
        // per listing.
        if (!wanted.insert(key).second) {
            errors.push_back("keys.txt:" + std::to_string(number) + ": key \"" + key + "\" listed twice");
        }
        order.push_back(key);
    }

    nlohmann::json texts;
    try {
        texts = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        errors.push_back(std::string("nl.json is not valid JSON: ") + e.what());
        return errors;
    }
    if (!texts.is_object()) {
        errors.push_back("nl.json must be one JSON object");
        return errors;
    }
    for (const auto& key : order) {
        if (!texts.contains(key)) {
            errors.push_back("nl.json lacks the key \"" + key + "\"");
        }
    }
    for (const auto& [key, value] : texts.items()) {
        if (wanted.count(key) == 0) {
            errors.push_back("nl.json has the key \"" + key + "\", which keys.txt does not list");
            continue;
        }
        if (!value.is_string()) {
            errors.push_back("\"" + key + "\" is not a text");
            continue;
        }
        const std::string text = value.get<std::string>();
        if (Trim(text).empty()) {
            errors.push_back("\"" + key + "\" is empty");
            continue;
        }
        if (!IsValidUtf8(text)) {
            errors.push_back("\"" + key + "\" is not valid UTF-8");
            continue;
        }
        std::vector<std::string> braceErrors;
        const std::multiset<int> found = FindPlaceholders(text, braceErrors);
        for (const auto& e : braceErrors) {
            errors.push_back("\"" + key + "\": " + e);
        }
        // A key without an entry in the table wants the empty set, so one stray {0} in its text is
        // an error.
        const auto expected = Placeholders().find(key);
        const std::multiset<int> want = expected == Placeholders().end() ? std::multiset<int>{} : expected->second;
        // Repeats count: "{0} {0}" differs from the wanted {0}. A malformed brace is not in
        // `found`, so it can cause this error on top of its own.
        if (found != want) {
            errors.push_back("\"" + key + "\" has the placeholders " + Describe(found) + " but the screen fills in " +
                             Describe(want));
        }
    }
    return errors;
}

std::vector<std::string> TranslationChecker::CheckFolder(const std::filesystem::path& translationDir) {
    std::string keys;
    std::string json;
    if (!ReadFile(translationDir / "keys.txt", keys)) {
        return {(translationDir / "keys.txt").string() + ": cannot read the file"};
    }
    if (!ReadFile(translationDir / "nl.json", json)) {
        return {(translationDir / "nl.json").string() + ": cannot read the file"};
    }
    return CheckText(keys, json);
}

} // namespace content
