// Full-screen backdrops for the board and the menus: calm, so the tiles and
// panels in front of them stay the loudest thing on screen.
#include <array>

#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Rng.h"

namespace art {

namespace {

// Canvas size shared by both backdrops. The sizes passed to the catalogue are written out
// separately and must match.
constexpr double W = 1920, H = 1080;

// The point (x, y) is the centre of the leftmost puff, not of the cloud, which reaches from x -
// 46s to x + 148s.
void Clouds(SvgDocument& doc, double x, double y, double s)
{
    for (auto [dx, dy, r] : std::array<std::array<double, 3>, 4>{{{0, 0, 46}, {50, -18, 56}, {104, 0, 44}, {52, 14, 40}}})
        doc.Add(Circle(x + dx * s, y + dy * s, r * s, Fill(palette::white)));
}

void Board(Catalogue& out)
{
    SvgDocument doc(W, H);
    doc.Add(Rect(0, 0, W, H, 0, Fill(doc.Radial(palette::grass.Light(0.25), palette::grass.Dark(0.12), 0.5, 0.45, 0.75))));
    // All cells draw from one seeded sequence, and a flower takes one draw more than a tuft.
    // Changing a probability or a draw therefore alters the cells after it too.
    Rng rng(0x6a11e1dULL);
    // Tufts of grass and tiny flowers scattered evenly, never in clumps.
    for (int gy = 0; gy < 9; ++gy)
        for (int gx = 0; gx < 16; ++gx) {
            // Sixteen by nine cells of 120 units fill the canvas exactly. A shift of up to 40 from
            // the cell's middle keeps the point at least 20 inside its cell, so neighbours never
            // meet.
            const double x = gx * 120 + 60 + rng.Uniform(-40, 40), y = gy * 120 + 60 + rng.Uniform(-40, 40);
            if (rng.Chance(0.6)) {
                const Colour blade = palette::grass.Dark(0.22);
                doc.Add(PathEl(Path().M(x - 10, y + 8).Q(x - 12, y - 6, x - 16, y - 12).M(x, y + 8).Q(x, y - 8, x + 2, y - 16)
                                   .M(x + 10, y + 8).Q(x + 12, y - 4, x + 18, y - 10).Str(),
                               Line(blade, 4, 0.5)));
            } else {
                const Colour petal = rng.Chance(0.5) ? palette::white : Colour::Hex(0xffe27a);
                for (int k = 0; k < 5; ++k) {
                    // Five petals at 72 degree steps close the circle, and the centre dot is drawn
                    // afterwards over their inner edges.
                    Pt p = Polar(x, y, 7, k * 72.0);
                    doc.Add(Circle(p.x, p.y, 5, Fill(petal, 0.85)));
                }
                doc.Add(Circle(x, y, 4, Fill(palette::player[0], 0.85)));
            }
        }
    out.Add("sprite_board_background", doc, 1920, 1080);
}

void Menu(Catalogue& out)
{
    SvgDocument doc(W, H);
    doc.Add(Rect(0, 0, W, H, 0, Fill(doc.Vertical(palette::sky.Light(0.1), palette::sky.Light(0.65)))));
    doc.Add(Circle(1640, 170, 80, Fill(Colour::Hex(0xffe27a))));
    doc.Add(Circle(1640, 170, 108, Fill(palette::white, 0.35)));
    Clouds(doc, 220, 150, 1.1);
    Clouds(doc, 860, 90, 0.8);
    Clouds(doc, 1240, 220, 0.9);
    // Mixing sky into the far hill makes it look hazy and distant. It has to be drawn before the
    // near one, which overlaps it.
    const Colour far = palette::grass.Mix(palette::sky, 0.35), near = palette::grass;
    doc.Add(PathEl(Path().M(0, 760).Q(360, 620, 760, 720).Q(1180, 820, 1500, 680).Q(1740, 600, W, 680).L(W, H).L(0, H).Z().Str(),
                   Outlined(far, far.Dark(0.25), 5)));
    doc.Add(PathEl(Path().M(0, 880).Q(420, 760, 900, 860).Q(1380, 960, W, 820).L(W, H).L(0, H).Z().Str(),
                   Outlined(doc.Vertical(near.Light(0.15), near.Dark(0.1)), near.Dark(0.35), 5)));
    // A winding path of course-coloured stepping stones: the board game in the distance.
    const Colour stones[5] = {palette::math, palette::language, palette::wo, palette::french, palette::bonus};
    for (int i = 0; i < 10; ++i) {
        // t runs from 0 to 1 as the path goes right, rises and shrinks, while i % 3 adds a zigzag
        // of -40, 0 or 40. For i = 4, x is about 882, y about 924 and w about 57.
        const double t = i / 9.0, x = 260 + t * 1400, y = 960 - 80 * t + 40 * ((i % 3) - 1);
        const double w = 70 - 30 * t;
        doc.Add(Ellipse(x, y + 6, w, w * 0.42, Fill(palette::ink, 0.2)));
        doc.Add(Ellipse(x, y, w, w * 0.42, Outlined(stones[i % 5], stones[i % 5].Dark(0.5), 4)));
    }
    out.Add("sprite_menu_background", doc, 1920, 1080);
}

} // namespace

void AddScenery(Catalogue& out)
{
    Board(out);
    Menu(out);
}

} // namespace art
