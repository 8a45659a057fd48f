#include "core/GameSettings.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Application.h"

std::optional<std::string> GameSettings::Get(std::string_view envName, std::string_view jsonKey) {
    if (const char* value = std::getenv(std::string(envName).c_str()); value && *value) return std::string(value);
    const auto file = engine::Application::ConfigPath() / "settings.json";
    std::ifstream in(file);
    if (!in) return std::nullopt;
    try {
        const auto json = nlohmann::json::parse(in);
        const auto it = json.find(std::string(jsonKey));
        if (it == json.end()) return std::nullopt;
        if (it->is_string()) return it->get<std::string>();
        if (it->is_number_integer()) return std::to_string(it->get<long long>());
    } catch (const std::exception& e) {
        engine::Log::Error("CATCH : GameSettings - Get : " + file.string() + ": " + e.what());
    }
    return std::nullopt;
}

int GameSettings::GetInt(std::string_view envName, std::string_view jsonKey, int defaultValue) {
    const auto text = Get(envName, jsonKey);
    if (!text) return defaultValue;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    return ec == std::errc{} && end == text->data() + text->size() ? value : defaultValue;
}
