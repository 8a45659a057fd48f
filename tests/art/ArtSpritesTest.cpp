// The generated pictures as the game loads them: every name the game asks for is
// there, readable, of a sane size and not blank; stretchable skins carry usable
// borders; and the drawn wheel puts each value where the wheel's value table says.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

// The tests here load the shipped PNG and JSON assets straight from disk and judge them by their
// pixels and numbers, without starting the game. Pictures pass through LoadRgba, which gives the
// one pixel layout that At can read; colours from the palette pass through Hex, and Distance then
// finds which palette entry a sampled pixel is closest to. The wheel test compares both the drawn
// picture and its layout file with ValueAtWheelAngle. The tests share no changing state, so they
// can run in any order.
const std::filesystem::path kAssets = VERAPOLO_ASSETS_DIR;
const std::filesystem::path kSprites = kAssets / "Sprites";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Converting to RGBA32 fixes the byte order as r, g, b, a on every platform, whatever format the
// PNG had. A failed load or a failed conversion gives an empty Surface, so callers must test it
// before use.
Surface LoadRgba(const std::string& name) {
    SDL_Surface* raw = IMG_Load((kSprites / (name + ".png")).string().c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return Surface(rgba);
}

struct Rgba {
    int r, g, b, a;
};

// Rows are stepped by pitch because a surface may pad them beyond width times 4. The coordinates
// are not checked, so the caller must keep them inside the picture.
Rgba At(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A missing or malformed file makes parse throw, which fails the test that asked for it.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

std::vector<std::string> NamedSprites() {
    std::vector<std::string> names;
    for (int g = 0; g <= 7; ++g)
        for (int n = 1; n <= 20; ++n) names.push_back("sprite_avatar_grade" + std::to_string(g) + "_" + std::to_string(n));
    for (int n = 0; n < 24; ++n) {
        names.push_back("sprite_medal_" + std::to_string(n));
        names.push_back("sprite_medal_" + std::to_string(n) + "_off");
    }
    for (const char* c : {"math", "language", "wo", "french", "bonus"}) names.push_back(std::string("sprite_tile_") + c);
    // There is no "french" here and no "bonus" among the headers below; the course colour test
    // skips the same two combinations.
    for (const char* c : {"math", "language", "wo", "bonus"}) names.push_back(std::string("sprite_selector_") + c);
    for (const char* c : {"math", "language", "wo", "french"}) names.push_back(std::string("sprite_header_") + c);
    for (int n = 1; n <= 4; ++n) {
        names.push_back("sprite_pawn_" + std::to_string(n));
        names.push_back("sprite_place_" + std::to_string(n));
    }
    for (const char* i : {"read_aloud", "pause", "back", "help", "info", "settings", "close", "check", "cross", "edit",
                          "add_player"})
        names.push_back(std::string("sprite_icon_") + i);
    for (const char* s : {"sprite_wheel", "sprite_wheel_pointer", "sprite_answer_right", "sprite_answer_wrong",
                          "sprite_tag_gain", "sprite_tag_nogain", "sprite_panel", "sprite_button_yellow",
                          "sprite_button_green", "sprite_button_blue", "sprite_button_coral", "sprite_button_grey",
                          "sprite_player_card", "sprite_player_slot_empty", "sprite_endgame_row",
                          "sprite_endgame_row_first", "sprite_bar_back", "sprite_bar_fill", "sprite_avatar_empty",
                          "sprite_sea_background", "sprite_cannon_barrel", "sprite_cannon_base", "sprite_cannon_ball",
                          "sprite_cannon_target", "sprite_fish_1", "sprite_fish_2", "sprite_fish_3", "sprite_fish_4",
                          "sprite_answer_bubble", "sprite_answer_plate", "sprite_squid", "sprite_bubble", "sprite_splash", "sprite_smoke",
                          "sprite_app_icon", "sprite_board_background", "sprite_menu_background"})
        names.push_back(s);
    return names;
}

// The value under the pointer for a wheel angle in [0, 360), as the wheel reads it.
int ValueAtWheelAngle(double a) {
    // The wheel has twelve segments of 30 degrees centred on multiples of 30, and opposite
    // segments carry the same value: 90 and 270 both give 1.
    if ((a >= 75 && a < 105) || (a >= 255 && a < 285)) return 1;
    if ((a >= 105 && a < 135) || (a >= 285 && a < 315)) return 2;
    if ((a >= 135 && a < 165) || (a >= 315 && a < 345)) return 3;
    // The segment around 0 wraps, so it is tested as two halves: 350 and 10 both give 4.
    if ((a >= 165 && a < 195) || a >= 345 || a < 15) return 4;
    if ((a >= 195 && a < 225) || (a >= 15 && a < 45)) return 5;
    // What remains is 45 to 75 and 225 to 255.
    return 6;
}

// The first character is dropped and the rest is read as six hex digits, so "#ff8000" becomes 255,
// 128, 0. Alpha is set to opaque.
Rgba Hex(const std::string& s) {
    const unsigned v = std::stoul(s.substr(1), nullptr, 16);
    return {static_cast<int>(v >> 16 & 0xff), static_cast<int>(v >> 8 & 0xff), static_cast<int>(v & 0xff), 255};
}

// This is the squared distance, without alpha. It serves only to compare candidates, so no root is
// needed.
int Distance(const Rgba& a, const Rgba& b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

} // namespace

TEST(ArtSprites, EveryNamedPictureIsThereSaneAndNotBlank) {
    for (const std::string& name : NamedSprites()) {
        SCOPED_TRACE(name);
        Surface s = LoadRgba(name);
        ASSERT_TRUE(s) << IMG_GetError();
        EXPECT_GE(std::min(s->w, s->h), 32);
        EXPECT_LE(std::max(s->w, s->h), 2048);
        long opaque = 0;
        std::set<std::uint32_t> colours;
        // Every second pixel in both directions is enough for these rough measures and reads about
        // a quarter of the picture.
        for (int y = 0; y < s->h; y += 2)
            for (int x = 0; x < s->w; x += 2) {
                const Rgba p = At(s.get(), x, y);
                if (p.a < 128) continue;
                ++opaque;
                // Each channel is cut to 16 steps so that slight shading doesn't count as a new
                // colour: 255, 128, 0 becomes 0xf80.
                colours.insert(static_cast<std::uint32_t>(p.r / 16 << 8 | p.g / 16 << 4 | p.b / 16));
            }
        // Rounded up to match the loops: a width of 5 visits x = 0, 2 and 4, which is 3.
        const long samples = static_cast<long>((s->w + 1) / 2) * ((s->h + 1) / 2);
        // More than a tenth of the samples must be opaque; of 1024 samples, 103 pass and 102 do
        // not.
        EXPECT_GT(opaque * 10, samples) << "mostly transparent";
        EXPECT_GE(colours.size(), 4u) << "flat, a single colour";
    }
}

TEST(ArtSprites, AvatarsOfAGradeAreTwentyDifferentPictures) {
    for (int g = 0; g <= 7; ++g) {
        std::set<std::string> seen;
        for (int n = 1; n <= 20; ++n) {
            std::ifstream in(kSprites / ("sprite_avatar_grade" + std::to_string(g) + "_" + std::to_string(n) + ".png"),
                             std::ios::binary);
            // The set compares whole files byte by byte, so copies collapse into one entry. A
            // missing file reads as an empty string and may still count as different; the test of
            // named pictures reports it.
            seen.insert(std::string(std::istreambuf_iterator<char>(in), {}));
        }
        EXPECT_EQ(seen.size(), 20u) << "grade " << g;
    }
}

TEST(ArtSprites, CourseColoursAreTheSameOnTilesSelectorsAndHeaders) {
    const auto palette = ReadJson(kAssets / "palette.json");
    const std::vector<std::pair<std::string, Rgba>> colours = {
        {"math", Hex(palette.at("courses").at("Math"))},     {"language", Hex(palette.at("courses").at("Language"))},
        {"wo", Hex(palette.at("courses").at("WO"))},         {"french", Hex(palette.at("courses").at("French"))},
        {"bonus", Hex(palette.at("bonus"))}};
    // A point on each picture's plain coloured body, clear of pictograms and outlines.
    struct Probe {
        const char* prefix;
        int x, y;
    };
    // These are fixed pixel positions, so they must be moved along when a picture's size or layout
    // changes.
    const Probe probes[] = {{"sprite_tile_", 128, 205}, {"sprite_selector_", 100, 190}, {"sprite_header_", 450, 152}};
    for (const Probe& probe : probes)
        for (const auto& [course, expected] : colours) {
            const std::string name = probe.prefix + course;
            if (!std::filesystem::exists(kSprites / (name + ".png"))) continue; // no French selector, no bonus header
            SCOPED_TRACE(name);
            Surface s = LoadRgba(name);
            ASSERT_TRUE(s);
            const Rgba p = At(s.get(), probe.x, probe.y);
            std::string nearest;
            // Above the largest possible squared distance, 3 * 255 * 255 = 195075, so the first
            // colour always replaces it.
            int best = 1 << 30;
            for (const auto& [other, colour] : colours)
                if (Distance(p, colour) < best) best = Distance(p, colour), nearest = other;
            // Asking for the nearest course colour instead of an exact match leaves room for
            // shading in the drawing.
            EXPECT_EQ(nearest, course);
        }
}

TEST(ArtSprites, StretchableSkinsHaveBordersThatFit) {
    for (const char* name : {"sprite_panel", "sprite_button_yellow", "sprite_button_grey", "sprite_player_card",
                             "sprite_tag_gain", "sprite_tag_nogain", "sprite_endgame_row", "sprite_endgame_row_first",
                             "sprite_bar_back", "sprite_bar_fill", "sprite_answer_plate", "sprite_header_math"}) {
        SCOPED_TRACE(name);
        const auto sidecar = kSprites / (std::string(name) + ".slice.json");
        ASSERT_TRUE(std::filesystem::exists(sidecar));
        const auto json = ReadJson(sidecar);
        const auto& b = json.at("border");
        ASSERT_EQ(b.size(), 4u);
        // The border array runs left, top, right, bottom, and the named fields must repeat the
        // same numbers.
        EXPECT_EQ(json.at("left"), b[0]);
        EXPECT_EQ(json.at("top"), b[1]);
        EXPECT_EQ(json.at("right"), b[2]);
        EXPECT_EQ(json.at("bottom"), b[3]);
        Surface s = LoadRgba(name);
        ASSERT_TRUE(s);
        for (const auto& v : b) EXPECT_GT(v.get<int>(), 0);
        // At least one column must remain between left and right to stretch. Top and bottom may
        // use up the full height: in a 100 by 100 picture, 40 + 60 fails across but passes down.
        EXPECT_LT(b[0].get<int>() + b[2].get<int>(), s->w);
        EXPECT_LE(b[1].get<int>() + b[3].get<int>(), s->h);
    }
}

TEST(ArtSprites, DrawnWheelShowsTheValueTableUnderThePointer) {
    const auto layout = ReadJson(kAssets / "wheel.json");
    // The sampling below reads the picture the way the game turns it.
    ASSERT_EQ(layout.at("pointerAt"), "top");
    // With another pointer place or turning direction, the angle conversion below would sample the
    // wrong segments.
    ASSERT_EQ(layout.at("angleGrows"), "counterclockwise");
    const auto colours = ReadJson(kAssets / "palette.json").at("wheelValues");
    ASSERT_EQ(colours.size(), 6u);
    Surface wheel = LoadRgba("sprite_wheel");
    ASSERT_TRUE(wheel);
    ASSERT_EQ(wheel->w, wheel->h);
    // segmentRadius is a fraction of the picture's width; the factor 0.95 samples just inside that
    // radius.
    const double c = wheel->w / 2.0, r = layout.at("segmentRadius").get<double>() * wheel->w * 0.95;
    constexpr double kPi = 3.14159265358979323846;
    for (int a = 0; a < 360; ++a) {
        // The remainder counts degrees past a segment edge. From the edge at 75, angles 75 to 77
        // are skipped, 78 to 102 are sampled, and 103 and 104 are skipped before the next edge.
        if ((a + 15) % 30 <= 2 || (a + 15) % 30 >= 28) continue; // segment edges are drawn lines
        SCOPED_TRACE("wheel angle " + std::to_string(a));
        // Turned counter-clockwise by a, the picture shows at the top what it draws a degrees clockwise from the top.
        const double t = (a - 90) * kPi / 180;
        // Picture y grows downwards, so increasing t runs clockwise. Angle 0 gives t = -90
        // degrees, the top; angle 90 gives t = 0, the right side.
        const Rgba p = At(wheel.get(), static_cast<int>(c + r * std::cos(t)), static_cast<int>(c + r * std::sin(t)));
        int nearest = 0;
        for (int v = 1; v < 6; ++v)
            if (Distance(p, Hex(colours[v])) < Distance(p, Hex(colours[nearest]))) nearest = v;
        // The palette list starts at index 0 and the wheel values at 1.
        EXPECT_EQ(nearest + 1, ValueAtWheelAngle(a));
    }
    const auto& segments = layout.at("segments");
    ASSERT_EQ(segments.size(), 12u);
    for (const auto& s : segments) {
        const int from = s.at("clockwiseFrom"), to = s.at("clockwiseTo");
        // Adding 360 handles the segment across the top: from 345 to 15 gives 30.
        EXPECT_EQ((to - from + 360) % 360, 30);
        // The middle of a segment, in degrees clockwise from the top, equals the wheel angle that
        // brings it under the pointer. From 345 the middle is 0, which must carry 4.
        EXPECT_EQ(s.at("value").get<int>(), ValueAtWheelAngle((from + 15) % 360));
    }
}
