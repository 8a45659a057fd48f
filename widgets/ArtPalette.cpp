/*
 * Turns the palette's JSON text into colours, laid over the built-in ones that a new ArtPalette
 * starts with. FromJson parses the text and then reads one colour or list after another; whatever
 * is absent or malformed adds its name to one shared list, which is logged once at the end. Text
 * that does not parse gives the built-in palette rather than an exception. The lookups guard their
 * index, so an odd course or position still gets a colour.
 */
#include "widgets/ArtPalette.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

using engine::Color;
using nlohmann::json;

namespace {
// "#rrggbb" or "#rrggbbaa"; nothing for anything else.
std::optional<Color> ParseColor(const json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    // The lengths count the # sign: 7 means six digits, 9 means eight.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t hex = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        // Each digit shifts the earlier ones up four bits, so #3D8BFD becomes 0x3D8BFD, and eight
        // digits just fill the 32 bits.
        hex = hex << 4 | static_cast<std::uint32_t>(digit);
    }
    return Color::FromHex(hex, text.size() == 9);
}

// Reads one colour at a path of keys; the default stays when it is missing or not a colour.
void Read(const json& root, std::initializer_list<const char*> path, Color& out, std::vector<std::string>& missing) {
    const json* node = &root;
    std::string name;
    for (const char* key : path) {
        name += name.empty() ? key : std::string(".") + key;
        // Checked before the lookup, because [] on a const json is undefined for a key that is
        // absent. The name noted is the path up to the first gap: courses when the whole group is
        // absent, courses.Math when just that entry is.
        if (!node->is_object() || !node->contains(key)) {
            missing.push_back(name);
            return;
        }
        node = &(*node)[key];
    }
    if (auto color = ParseColor(*node))
        out = *color;
    else
        missing.push_back(name);
}

void ReadList(const json& root, const char* key, std::vector<Color>& out, std::vector<std::string>& missing) {
    // An empty array counts as missing too, so the list keeps its built-in colours.
    if (!root.contains(key) || !root[key].is_array() || root[key].empty()) {
        missing.push_back(key);
        return;
    }
    // Collected apart and moved over only when every entry parsed, so one bad entry keeps the
    // whole built-in list instead of leaving a mix.
    std::vector<Color> colors;
    for (const auto& value : root[key]) {
        auto color = ParseColor(value);
        if (!color) {
            missing.push_back(key);
            return;
        }
        colors.push_back(*color);
    }
    out = std::move(colors);
}
} // namespace

ArtPalette ArtPalette::Load() { return FromJson(engine::Resources::LoadText("palette")); }

ArtPalette ArtPalette::FromJson(std::string_view text) {
    ArtPalette palette;
    json root;
    try {
        root = json::parse(text);
    } catch (const std::exception& e) {
        engine::Log::Error("CATCH : ArtPalette - FromJson : " + std::string(e.what()));
        return palette;
    }
    if (!root.is_object()) {
        engine::Log::Error("ArtPalette: the palette is not a JSON object; the built-in colours stay");
        return palette;
    }
    std::vector<std::string> missing;
    Read(root, {"courses", "Math"}, palette.courses_[static_cast<int>(QuestionCourse::Math)], missing);
    Read(root, {"courses", "Language"}, palette.courses_[static_cast<int>(QuestionCourse::Language)], missing);
    Read(root, {"courses", "WO"}, palette.courses_[static_cast<int>(QuestionCourse::WO)], missing);
    Read(root, {"courses", "French"}, palette.courses_[static_cast<int>(QuestionCourse::French)], missing);
    Read(root, {"bonus"}, palette.bonus, missing);
    ReadList(root, "players", palette.players_, missing);
    ReadList(root, "wheelValues", palette.wheelValues_, missing);
    ReadList(root, "medalTiers", palette.medalTiers_, missing);
    Read(root, {"answers", "default"}, palette.answerDefault, missing);
    Read(root, {"answers", "correct"}, palette.answerCorrect, missing);
    Read(root, {"answers", "wrong"}, palette.answerWrong, missing);
    Read(root, {"text", "dark"}, palette.textDark, missing);
    Read(root, {"text", "light"}, palette.textLight, missing);
    Read(root, {"text", "muted"}, palette.textMuted, missing);
    Read(root, {"neutrals", "cream"}, palette.cream, missing);
    Read(root, {"neutrals", "sand"}, palette.sand, missing);
    Read(root, {"neutrals", "latte"}, palette.latte, missing);
    Read(root, {"neutrals", "cocoa"}, palette.cocoa, missing);
    Read(root, {"scene", "sky"}, palette.sky, missing);
    Read(root, {"scene", "sea"}, palette.sea, missing);
    Read(root, {"scene", "deepSea"}, palette.deepSea, missing);
    Read(root, {"scene", "grass"}, palette.grass, missing);
    if (!missing.empty()) {
        std::string names;
        for (const auto& name : missing) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Error("ArtPalette: no colour for " + names + " in the palette; the built-in ones stay");
    }
    return palette;
}

Color ArtPalette::Course(QuestionCourse course) const {
    // A negative value turns into a huge unsigned one, so the single test below covers both ends;
    // out of range gives the first colour.
    const auto i = static_cast<std::size_t>(course);
    return i < courses_.size() ? courses_[i] : courses_[0];
}

Color ArtPalette::At(const std::vector<Color>& list, int index) {
    // This also keeps the modulo below from dividing by zero.
    if (list.empty()) return Color::White();
    const int n = static_cast<int>(list.size());
    // In C++ the result of % takes the sign of its left side, so n is added before the second %.
    // With four colours, index -1 gives -1, then 3; index 4 gives 0.
    return list[static_cast<std::size_t>(((index % n) + n) % n)];
}
