#include "app/showcase/ShowcaseArt.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/ShapeRaster.h"

using engine::Color;
using engine::ShapeRaster;
using engine::SpritePtr;

namespace {

Color Darker(Color c, float f) {
    return Color{static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f), c.a};
}
Color Lighter(Color c, float f) { return Color::Lerp(c, Color::White(), f); }

} // namespace

SpritePtr ShowcaseArt::FromAssets(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = engine::Application::AssetsPath() / "Sprites";
    // Looking first keeps the log free of misses while the art is not there yet.
    if (!fs::exists(dir / (name + ".png"), ec) && !fs::exists(dir / (name + ".svg"), ec)) return nullptr;
    return engine::Resources::LoadSprite(name);
}

SpritePtr ShowcaseArt::Tile(const std::string& name, Color color, const std::string& label, bool bonus) {
    if (auto s = FromAssets(name)) return s;
    const int n = 160;
    ShapeRaster r(n, n);
    const float f = static_cast<float>(n);
    r.Fill(ShapeRaster::RoundedBox({6, 10}, {f - 6, f - 2}, 30), Color{0, 0, 0, 70}, 6);
    r.Fill(ShapeRaster::RoundedBox({6, 6}, {f - 6, f - 6}, 30), Darker(color, 0.78f));
    r.Fill(ShapeRaster::RoundedBox({12, 10}, {f - 12, f - 18}, 24), color);
    r.Fill(ShapeRaster::RoundedBox({24, 18}, {f - 24, 46}, 14), Lighter(color, 0.35f).WithAlpha(0.55f));
    if (bonus) {
        r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({f / 2, f / 2 - 4}, 50, 22), 4), Darker(Color{255, 201, 60}, 0.8f));
        r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({f / 2, f / 2 - 6}, 46, 20), 3), Color{255, 214, 90});
    } else if (!label.empty()) {
        engine::TextStyle style;
        style.font = "title";
        style.size = 52;
        style.color = Color::White();
        if (auto text = engine::TextRenderer::Shared().Render(label, style)) {
            const glm::vec2 at{(f - static_cast<float>(text->width)) / 2, (f - 8 - static_cast<float>(text->height)) / 2};
            r.Stamp(*text, at + glm::vec2{0, 3}, Darker(color, 0.6f));
            r.Stamp(*text, at);
        }
    }
    return r.ToSprite(name);
}

SpritePtr ShowcaseArt::Island() {
    if (auto s = FromAssets("showcase_island")) return s;
    const int n = 512;
    ShapeRaster r(n, n);
    const float f = static_cast<float>(n);
    r.Fill(ShapeRaster::RoundedBox({10, 10}, {f - 10, f - 10}, 120), Color{255, 226, 160});
    r.Fill(ShapeRaster::RoundedBox({34, 34}, {f - 34, f - 34}, 100), Color{120, 206, 98});
    // A few lighter meadows so the grass is not one flat colour.
    r.Fill(ShapeRaster::Circle({150, 160}, 70), Color{140, 218, 112, 255});
    r.Fill(ShapeRaster::Circle({370, 330}, 90), Color{140, 218, 112, 255});
    r.Fill(ShapeRaster::Circle({260, 256}, 46), Color{104, 190, 86, 255});
    return r.ToSprite("showcase_island");
}

SpritePtr ShowcaseArt::Pawn(const std::string& name, Color color) {
    if (auto s = FromAssets(name)) return s;
    const int w = 128, h = 192;
    ShapeRaster r(w, h);
    const Color rim = Darker(color, 0.7f);
    r.Fill(ShapeRaster::RoundedBox({14, 178}, {114, 190}, 6), Color{0, 0, 0, 60}, 4);
    r.Fill(ShapeRaster::Polygon({{30, 176}, {98, 176}, {80, 84}, {48, 84}}, 10), rim);
    r.Fill(ShapeRaster::Polygon({{36, 170}, {92, 170}, {76, 90}, {52, 90}}, 8), color);
    r.Fill(ShapeRaster::RoundedBox({22, 160}, {106, 184}, 12), rim);
    r.Fill(ShapeRaster::Circle({64, 56}, 40), rim);
    r.Fill(ShapeRaster::Circle({64, 56}, 34), color);
    r.Fill(ShapeRaster::Circle({52, 44}, 11), Lighter(color, 0.6f).WithAlpha(0.8f));
    return r.ToSprite(name);
}

SpritePtr ShowcaseArt::Face(const std::string& name, Color background, Color hair) {
    if (auto s = FromAssets(name)) return s;
    const int n = 128;
    ShapeRaster r(n, n);
    constexpr float pi = std::numbers::pi_v<float>;
    r.Fill(ShapeRaster::Circle({64, 64}, 62), background);
    r.Fill(ShapeRaster::Circle({64, 58}, 40), hair);
    r.Fill(ShapeRaster::Circle({64, 70}, 34), Color{255, 214, 178});
    r.Fill(ShapeRaster::Arc({64, 70}, 36, 14, pi * 1.05f, pi * 1.95f), hair);
    r.Fill(ShapeRaster::Circle({51, 68}, 5), Color{59, 51, 85});
    r.Fill(ShapeRaster::Circle({77, 68}, 5), Color{59, 51, 85});
    r.Fill(ShapeRaster::Circle({44, 80}, 6), Color{255, 150, 150, 150});
    r.Fill(ShapeRaster::Circle({84, 80}, 6), Color{255, 150, 150, 150});
    r.Fill(ShapeRaster::Arc({64, 76}, 12, 4, pi * 0.15f, pi * 0.85f), Color{59, 51, 85});
    return r.ToSprite(name);
}

SpritePtr ShowcaseArt::Star(const std::string& name, Color fill) {
    if (auto s = FromAssets(name)) return s;
    const int n = 128;
    ShapeRaster r(n, n);
    r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({64, 68}, 58, 27), 6), Darker(fill, 0.75f));
    r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({64, 66}, 52, 24), 5), fill);
    r.Fill(ShapeRaster::Circle({50, 50}, 9), Lighter(fill, 0.7f).WithAlpha(0.8f));
    return r.ToSprite(name);
}

SpritePtr ShowcaseArt::Chevron(Color color) {
    const int n = 64;
    ShapeRaster r(n, n);
    r.Fill(ShapeRaster::Polygon({{14, 22}, {50, 22}, {32, 44}}, 4), color);
    return r.ToSprite("showcase_chevron");
}

SpritePtr ShowcaseArt::Speaker(Color color) {
    if (auto s = FromAssets("sprite_icon_read_aloud")) return s;
    const int n = 64;
    ShapeRaster r(n, n);
    constexpr float pi = std::numbers::pi_v<float>;
    r.Fill(ShapeRaster::Polygon({{8, 24}, {18, 24}, {32, 12}, {32, 52}, {18, 40}, {8, 40}}, 2), color);
    r.Fill(ShapeRaster::Arc({30, 32}, 12, 4, -pi * 0.3f, pi * 0.3f), color);
    r.Fill(ShapeRaster::Arc({30, 32}, 22, 4, -pi * 0.3f, pi * 0.3f), color);
    return r.ToSprite("showcase_speaker");
}
