/*
 * Draws the board's pictures as stacks of filled shapes, each painted over the last, so the order
 * of the Fill calls is the order of the layers. Each function first asks for an asset of the
 * wanted name and returns it when there is one; the drawing is the fallback. Coordinates are
 * pixels with y growing downwards.
 */
#include "app/showcase/ShowcaseArt.h"

#include <cmath>
#include <numbers>

#include "engine/render/TextRenderer.h"
#include "engine/ui/ShapeRaster.h"
#include "widgets/WidgetArt.h"

using engine::Color;
using engine::ShapeRaster;
using engine::SpritePtr;


// The bonus flag wins over the label: a bonus tile gets a star and its label is ignored, and a
// plain tile with an empty label stays blank.
SpritePtr ShowcaseArt::Tile(const std::string& name, Color color, const std::string& label, bool bonus) {
    if (auto s = WidgetArt::FromAssets(name)) return s;
    const int n = 160;
    ShapeRaster r(n, n);
    const float f = static_cast<float>(n);
    // From bottom to top: a translucent shadow, the darker side, the coloured face that ends 12
    // pixels higher, and a pale gloss.
    r.Fill(ShapeRaster::RoundedBox({6, 10}, {f - 6, f - 2}, 30), Color{0, 0, 0, 70}, 6);
    r.Fill(ShapeRaster::RoundedBox({6, 6}, {f - 6, f - 6}, 30), WidgetArt::Darker(color, 0.78f));
    r.Fill(ShapeRaster::RoundedBox({12, 10}, {f - 12, f - 18}, 24), color);
    r.Fill(ShapeRaster::RoundedBox({24, 18}, {f - 24, 46}, 14), WidgetArt::Lighter(color, 0.35f).WithAlpha(0.55f));
    if (bonus) {
        // The darker star is larger and 2 pixels lower, so it remains visible as a rim.
        r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({f / 2, f / 2 - 4}, 50, 22), 4), WidgetArt::Darker(Color{255, 201, 60}, 0.8f));
        r.Fill(ShapeRaster::Polygon(ShapeRaster::StarPoints({f / 2, f / 2 - 6}, 46, 20), 3), Color{255, 214, 90});
    } else if (!label.empty()) {
        engine::TextStyle style;
        style.font = "title";
        style.size = 52;
        style.color = Color::White();
        if (auto text = engine::TextRenderer::Shared().Render(label, style)) {
            // Centred on the face, not the sprite: the face spans y 10 to 142 with its middle at
            // 76, which is (160 - 8) / 2.
            const glm::vec2 at{(f - static_cast<float>(text->width)) / 2, (f - 8 - static_cast<float>(text->height)) / 2};
            // The darker copy goes first so that the label covers all but its lower edge.
            r.Stamp(*text, at + glm::vec2{0, 3}, WidgetArt::Darker(color, 0.6f));
            r.Stamp(*text, at);
        }
    }
    return r.ToSprite(name);
}

SpritePtr ShowcaseArt::Island() {
    if (auto s = WidgetArt::FromAssets("showcase_island")) return s;
    const int n = 512;
    ShapeRaster r(n, n);
    const float f = static_cast<float>(n);
    r.Fill(ShapeRaster::RoundedBox({10, 10}, {f - 10, f - 10}, 120), Color{255, 226, 160});
    // Inset 24 pixels from the sand, which leaves the rim.
    r.Fill(ShapeRaster::RoundedBox({34, 34}, {f - 34, f - 34}, 100), Color{120, 206, 98});
    // A few lighter meadows so the grass is not one flat colour.
    r.Fill(ShapeRaster::Circle({150, 160}, 70), Color{140, 218, 112, 255});
    r.Fill(ShapeRaster::Circle({370, 330}, 90), Color{140, 218, 112, 255});
    r.Fill(ShapeRaster::Circle({260, 256}, 46), Color{104, 190, 86, 255});
    return r.ToSprite("showcase_island");
}

SpritePtr ShowcaseArt::Pawn(const std::string& name, Color color) {
    if (auto s = WidgetArt::FromAssets(name)) return s;
    const int w = 128, h = 192;
    ShapeRaster r(w, h);
    const Color rim = WidgetArt::Darker(color, 0.7f);
    r.Fill(ShapeRaster::RoundedBox({14, 178}, {114, 190}, 6), Color{0, 0, 0, 60}, 4);
    // Body and head are drawn twice, first in the rim colour and then smaller in the pawn's own,
    // which leaves an outline.
    r.Fill(ShapeRaster::Polygon({{30, 176}, {98, 176}, {80, 84}, {48, 84}}, 10), rim);
    r.Fill(ShapeRaster::Polygon({{36, 170}, {92, 170}, {76, 90}, {52, 90}}, 8), color);
    // Drawn after the body to cover its lower edge, as the head below covers its narrow top.
    r.Fill(ShapeRaster::RoundedBox({22, 160}, {106, 184}, 12), rim);
    r.Fill(ShapeRaster::Circle({64, 56}, 40), rim);
    r.Fill(ShapeRaster::Circle({64, 56}, 34), color);
    r.Fill(ShapeRaster::Circle({52, 44}, 11), WidgetArt::Lighter(color, 0.6f).WithAlpha(0.8f));
    return r.ToSprite(name);
}

SpritePtr ShowcaseArt::Face(const std::string& name, Color background, Color hair) {
    if (auto s = WidgetArt::FromAssets(name)) return s;
    const int n = 128;
    ShapeRaster r(n, n);
    constexpr float pi = std::numbers::pi_v<float>;
    r.Fill(ShapeRaster::Circle({64, 64}, 62), background);
    r.Fill(ShapeRaster::Circle({64, 58}, 40), hair);
    // Lower and smaller than the hair disc, so hair is left over at the top and sides.
    r.Fill(ShapeRaster::Circle({64, 70}, 34), Color{255, 214, 178});
    // With y downwards, angles from pi to 2 pi pass over the top, so this is a fringe; the mouth's
    // angles lie below its centre and make a smile.
    r.Fill(ShapeRaster::Arc({64, 70}, 36, 14, pi * 1.05f, pi * 1.95f), hair);
    r.Fill(ShapeRaster::Circle({51, 68}, 5), Color{59, 51, 85});
    r.Fill(ShapeRaster::Circle({77, 68}, 5), Color{59, 51, 85});
    r.Fill(ShapeRaster::Circle({44, 80}, 6), Color{255, 150, 150, 150});
    r.Fill(ShapeRaster::Circle({84, 80}, 6), Color{255, 150, 150, 150});
    r.Fill(ShapeRaster::Arc({64, 76}, 12, 4, pi * 0.15f, pi * 0.85f), Color{59, 51, 85});
    return r.ToSprite(name);
}
