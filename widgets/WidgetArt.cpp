/*
 * Supplies small sprites for the widgets, drawn in code with ShapeRaster. Star and Speaker ask
 * FromAssets first and draw only when it returns null, while Chevron draws on every call. These
 * methods keep no sprite themselves.
 */
#include "widgets/WidgetArt.h"

#include <filesystem>
#include <numbers>

#include "engine/io/Application.h"
#include "engine/io/Resources.h"
#include "engine/ui/ShapeRaster.h"

using engine::Color;
using engine::ShapeRaster;
using engine::SpritePtr;

Color WidgetArt::Darker(Color c, float f) {
    // The casts cut off the fraction: 255 * 0.75 = 191.25 becomes 191. A factor above 1 could
    // leave the byte range.
    return Color{static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f), c.a};
}

Color WidgetArt::Lighter(Color c, float f) { return Color::Lerp(c, Color::White(), f); }

SpritePtr WidgetArt::FromAssets(const std::string& name) {
    namespace fs = std::filesystem;
    // With an error code the existence checks report a file system error as not found instead of
    // throwing.
    std::error_code ec;
    const fs::path dir = engine::Application::AssetsPath() / "Sprites";
    // Looking first keeps the log free of misses while the art is not there yet.
    if (!fs::exists(dir / (name + ".png"), ec) && !fs::exists(dir / (name + ".svg"), ec)) return nullptr;
    return engine::Resources::LoadSprite(name);
}

SpritePtr WidgetArt::Star(const std::string& name, Color fill) {
    if (auto s = FromAssets(name)) return s;
    const int n = 128;
    ShapeRaster r(n, n);
    // Painted from back to front: a larger dark star, set two units lower, stays visible as the
    // rim around the face, and a pale highlight goes on top.
    r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({64, 68}, 58, 27), 6), Darker(fill, 0.75f));
    r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({64, 66}, 52, 24), 5), fill);
    r.Fill(ShapeRaster::Circle({50, 50}, 9), Lighter(fill, 0.7f).WithAlpha(0.8f));
    return r.ToSprite(name);
}

SpritePtr WidgetArt::Chevron(Color color) {
    const int n = 64;
    ShapeRaster r(n, n);
    // y runs downwards, so the corner at (32, 44) is the tip.
    r.Fill(ShapeRaster::Polygon({{14, 22}, {50, 22}, {32, 44}}, 4), color);
    return r.ToSprite("widget_chevron");
}

SpritePtr WidgetArt::Speaker(Color color) {
    if (auto s = FromAssets("sprite_icon_read_aloud")) return s;
    const int n = 64;
    ShapeRaster r(n, n);
    constexpr float pi = std::numbers::pi_v<float>;
    r.Fill(ShapeRaster::Polygon({{8, 24}, {18, 24}, {32, 12}, {32, 52}, {18, 40}, {8, 40}}, 2), color);
    // Both sound waves share one centre and span -54 to 54 degrees (0.3 * 180), with radii of 12
    // and 22.
    r.Fill(ShapeRaster::Arc({30, 32}, 12, 4, -pi * 0.3f, pi * 0.3f), color);
    r.Fill(ShapeRaster::Arc({30, 32}, 22, 4, -pi * 0.3f, pi * 0.3f), color);
    return r.ToSprite("widget_speaker");
}
