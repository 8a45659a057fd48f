/*
 * Finds a setting as text, first in the environment and then in settings.json, and turns it into a
 * number for GetInt. Get reads the file anew on each call that reaches it, so an edit takes effect
 * at the next request. Lookup only works on the text given to it and reports trouble through
 * problem, which Get logs.
 */
#include "core/GameSettings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/io/JsonText.h"

namespace {
constexpr int kMaxDepth = 32;

// Settings are read often (each screen asks again): each problem is said once.
void LogOnce(const std::string& line) {
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard lock(mutex);
    // insert reports true only for a line not seen before, so the set also decides whether to log.
    if (said.insert(line).second) engine::Log::Error(line);
}

} // namespace

std::optional<std::string> GameSettings::Lookup(std::string_view text, std::string_view jsonKey,
                                                std::string& problem) {
    problem.clear();
    const auto json = engine::JsonText::Parse(text, kMaxDepth, problem);
    if (json.is_discarded() || !json.is_object()) {
        problem = "the file is " + (json.is_discarded() ? problem : std::string("not a JSON object"));
        return std::nullopt;
    }
    const auto it = json.find(std::string(jsonKey));
    if (it == json.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // Integers become digits so that GetInt can parse either source the same way: 25 and "25" both
    // give "25". The unsigned branch keeps values too large for long long. A number such as 2.5
    // falls through to the problem below.
    if (it->is_number_integer())
        return it->is_number_unsigned() ? std::to_string(it->get<unsigned long long>())
                                        : std::to_string(it->get<long long>());
    problem = "\"" + std::string(jsonKey) + "\" is neither text nor a whole number";
    return std::nullopt;
}

std::optional<std::string> GameSettings::Get(std::string_view envName, std::string_view jsonKey) {
    // A variable that is set but empty counts as absent, and the file is tried.
    if (const char* value = std::getenv(std::string(envName).c_str()); value && *value) return std::string(value);
    const auto file = engine::Application::ConfigPath() / "settings.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    auto value = Lookup(text.str(), jsonKey, problem);
    if (!problem.empty())
        LogOnce("GameSettings: " + file.string() + ": " + problem + "; \"" + std::string(jsonKey) +
                "\" takes its default");
    return value;
}

int GameSettings::GetInt(std::string_view envName, std::string_view jsonKey, int defaultValue) {
    const auto text = Get(envName, jsonKey);
    if (!text) return defaultValue;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be consumed: "12px" stops after 12 and gives the default, as do a
    // leading space, a plus sign or a value outside int.
    if (ec == std::errc{} && end == text->data() + text->size()) return value;
    // Looked up again only to name the source in the log line. A bad environment value leads to
    // the default, not to the file's member.
    const char* env = std::getenv(std::string(envName).c_str());
    const std::string source = env && *env ? std::string(envName)
                                           : (engine::Application::ConfigPath() / "settings.json").string();
    LogOnce("GameSettings: " + source + ": \"" + std::string(jsonKey) + "\" is not a whole number, the default " +
            std::to_string(defaultValue) + " is used");
    return defaultValue;
}
