// The board's world around the tiles: the island it lies on, the sandy trail
// between tiles, and scenery standing on the grass (trees, bushes, rocks, a
// cottage) or lying on it (flower beds, a pond). Standing pieces are drawn as
// seen from the front with their foot at the bottom middle of the picture.
#include <array>
#include <vector>

#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Rng.h"

namespace art {

namespace {

// The sprites take outlines, gradients and highlights from these base tones with Light and Dark,
// so changing one value moves the whole shading of the pieces that use it.
const Colour bark = Colour::Hex(0x8a5a3c);
const Colour leaf = Colour::Hex(0x4fb548);
const Colour pine = Colour::Hex(0x2f9a5a);
const Colour stone = Colour::Hex(0xb7b2c4);
const Colour water = Colour::Hex(0x5cc8ef);

// SVG paints later elements over earlier ones, so the standing pieces call this before adding
// their bodies; called afterwards, the shadow would darken the foot instead of lying under it.
void FootShadow(SvgDocument& doc, double cx, double cy, double rx, double ry)
{
    doc.Add(Ellipse(cx, cy, rx, ry, Fill(palette::ink, 0.18)));
}

void RoundTree(Catalogue& out)
{
    SvgDocument doc(256, 320);
    FootShadow(doc, 128, 296, 70, 16);
    // The trunk starts at y 190 while the crown reaches down to about 214. The crown is added
    // afterwards and hides the trunk's top edge.
    doc.Add(PathEl(Path().M(112, 300).L(116, 190).L(140, 190).L(144, 300).Z().Str(), Outlined(bark, bark.Dark(0.45), 6)));
    // The curve passes through these points, which mirror each other about x 128: 196 pairs with
    // 60, 232 with 24. Move both of a pair to keep the crown even.
    const std::vector<Pt> crown{{128, 20}, {196, 44}, {232, 108}, {214, 176}, {160, 214}, {96, 214}, {42, 176}, {24, 108}, {60, 44}};
    doc.Add(PathEl(SmoothClosed(crown), Outlined(doc.Radial(leaf.Light(0.3), leaf.Dark(0.15), 0.4, 0.3, 0.8), leaf.Dark(0.5), 7)));
    for (auto [x, y, r] : std::vector<std::array<double, 3>>{{92, 88, 18}, {150, 70, 14}, {170, 140, 16}, {108, 150, 12}})
        doc.Add(Circle(x, y, r, Fill(palette::white, 0.22)));
    doc.Add(Circle(84, 120, 9, Fill(palette::language)));
    doc.Add(Circle(176, 104, 9, Fill(palette::language)));
    doc.Add(Circle(140, 176, 9, Fill(palette::language)));
    out.Add("sprite_scenery_tree_round", doc, 256, 320);
}

void PineTree(Catalogue& out)
{
    SvgDocument doc(220, 320);
    FootShadow(doc, 110, 298, 56, 14);
    doc.Add(Rect(98, 250, 24, 50, 6, Outlined(bark, bark.Dark(0.45), 6)));
    // Each row holds the base y, half the base width and the top y. The lowest tier comes first so
    // that the next one is painted over its tip: the middle base at 180 covers the lowest top at
    // 150.
    const double tiers[3][3] = {{250, 100, 150}, {180, 80, 90}, {112, 58, 24}};
    for (const auto& t : tiers) {
        const double base = t[0], half = t[1], top = t[2];
        // The sides bend towards a control point 30 units from the middle, halfway down the tier.
        // The base is pulled towards a point 18 lower, and since a quadratic curve goes half the
        // way to its control point, it sags by 9 in the middle.
        doc.Add(PathEl(Path().M(110, top).Q(140, (top + base) / 2, 110 + half, base).Q(110, base + 18, 110 - half, base)
                           .Q(80, (top + base) / 2, 110, top).Z().Str(),
                       Outlined(doc.Vertical(pine.Light(0.25), pine.Dark(0.1)), pine.Dark(0.5), 7)));
    }
    out.Add("sprite_scenery_tree_pine", doc, 220, 320);
}

void Bush(Catalogue& out)
{
    SvgDocument doc(200, 140);
    FootShadow(doc, 100, 124, 84, 12);
    const std::vector<Pt> body{{30, 120}, {18, 84}, {46, 52}, {82, 30}, {124, 34}, {160, 56}, {184, 90}, {172, 120}};
    doc.Add(PathEl(SmoothClosed(body), Outlined(doc.Radial(leaf.Light(0.35), leaf.Dark(0.1), 0.45, 0.3, 0.8), leaf.Dark(0.5), 6)));
    for (auto [x, y] : std::vector<std::array<double, 2>>{{64, 72}, {104, 58}, {142, 80}, {90, 98}})
        for (int k = 0; k < 5; ++k) {
            // Five petals, 72 degrees apart, sit 6 units from the flower's centre.
            const Pt p = Polar(x, y, 6, k * 72.0);
            doc.Add(Circle(p.x, p.y, 5, Fill(palette::white)));
            // The centre is added again after each petal, so the last pass leaves it on top of all
            // five. It is opaque, so the repeats do not show.
            doc.Add(Circle(x, y, 4, Fill(palette::bonus)));
        }
    out.Add("sprite_scenery_bush", doc, 200, 140);
}

void Rock(Catalogue& out)
{
    SvgDocument doc(180, 130);
    FootShadow(doc, 90, 116, 76, 12);
    // The closing stretch from (164, 116) back to (20, 116) is curved too. Its control points lie
    // near y 123, so the underside bulges about 5 units below the end points.
    const std::vector<Pt> body{{20, 116}, {30, 70}, {70, 30}, {120, 36}, {156, 74}, {164, 116}};
    doc.Add(PathEl(SmoothClosed(body), Outlined(doc.Vertical(stone.Light(0.35), stone.Dark(0.15)), stone.Dark(0.55), 6)));
    doc.Add(PathEl(Path().M(62, 56).Q(80, 44, 104, 48).Str(), Line(palette::white, 6, 0.6)));
    out.Add("sprite_scenery_rock", doc, 180, 130);
}

void Cottage(Catalogue& out)
{
    SvgDocument doc(280, 280);
    FootShadow(doc, 140, 262, 120, 14);
    const Colour wall = palette::cream, roof = palette::language.Dark(0.1);
    doc.Add(Rect(50, 130, 180, 132, 10, Outlined(wall, palette::cocoa, 7)));
    // The roof runs from x 28 to 252 and the walls from 50 to 230, which gives 22 units of
    // overhang on either side. Its lower edge rises to y 134 in the middle, still below the wall
    // top at 130, so no gap opens.
    doc.Add(PathEl(Path().M(28, 140).L(140, 34).L(252, 140).Q(140, 128, 28, 140).Z().Str(), Outlined(roof, roof.Dark(0.45), 7)));
    // Added after the roof, because its lower end rests on the right slope and would otherwise be
    // covered.
    doc.Add(Rect(186, 50, 28, 60, 4, Outlined(palette::latte, palette::cocoa, 6)));
    // 188 + 74 meets the bottom of the walls at 262; keep the two in step when moving either.
    doc.Add(Rect(116, 188, 48, 74, 22, Outlined(bark, bark.Dark(0.45), 6)));
    doc.Add(Circle(154, 228, 5, Fill(palette::bonus)));
    for (double x : {70.0, 178.0}) {
        doc.Add(Rect(x, 160, 36, 36, 6, Outlined(water.Light(0.35), palette::cocoa, 5)));
        // The second M lifts the pen, so both bars of the window cross fit in one path.
        doc.Add(PathEl(Path().M(x + 18, 160).L(x + 18, 196).M(x, 178).L(x + 36, 178).Str(), Line(palette::cocoa, 4)));
    }
    out.Add("sprite_scenery_cottage", doc, 280, 280);
}

// Lying flat on the grass, seen from above.
void FlowerBed(Catalogue& out)
{
    SvgDocument doc(200, 200);
    // The fixed seed repeats the same layout on each run, which lets the catalogue leave an
    // unchanged file alone.
    Rng rng(0xf10e5ULL);
    const Colour petals[4] = {palette::language, palette::bonus, palette::white, palette::french.Light(0.3)};
    for (int i = 0; i < 11; ++i) {
        // A flower reaches about 21 units from its centre (11 to the petal, 9 for its radius, 1
        // for half the outline), so a centre at 36 or 164 still stays inside the 200 unit canvas.
        const double x = rng.Uniform(36, 164), y = rng.Uniform(36, 164);
        const Colour& c = petals[i % 4];
        for (int k = 0; k < 5; ++k) {
            // Turning each flower by 13 degrees more than the one before keeps them from looking
            // stamped.
            const Pt p = Polar(x, y, 11, k * 72.0 + i * 13);
            doc.Add(Circle(p.x, p.y, 9, Outlined(c, c.Dark(0.35), 2)));
        }
        doc.Add(Circle(x, y, 6, Fill(palette::bonus.Dark(0.2))));
    }
    out.Add("sprite_scenery_flowers", doc, 200, 200);
}

void Pond(Catalogue& out)
{
    SvgDocument doc(400, 280);
    const std::vector<Pt> rim{{40, 140}, {80, 50}, {200, 24}, {330, 48}, {376, 140}, {320, 236}, {190, 258}, {70, 226}};
    doc.Add(PathEl(SmoothClosed(rim), Outlined(palette::sand, palette::latte, 6)));
    // These eight points follow the rim's eight in the same order, set about 25 units inwards.
    // Shift a point in both lists, or the sandy edge becomes uneven.
    const std::vector<Pt> pool{{66, 140}, {100, 70}, {200, 48}, {310, 70}, {350, 140}, {302, 212}, {192, 234}, {90, 206}};
    doc.Add(PathEl(SmoothClosed(pool), Fill(doc.Radial(water.Light(0.3), water.Dark(0.1), 0.45, 0.4, 0.7))));
    doc.Add(PathEl(Path().M(150, 100).Q(190, 86, 230, 100).M(200, 160).Q(240, 148, 280, 162).Str(), Line(palette::white, 6, 0.7)));
    doc.Add(Ellipse(118, 170, 28, 18, Outlined(leaf, leaf.Dark(0.4), 4)));
    doc.Add(Circle(126, 166, 7, Fill(palette::language.Light(0.4))));
    out.Add("sprite_scenery_pond", doc, 400, 280);
}

// The sandy trail between two tiles; stretched along its length.
void Trail(Catalogue& out)
{
    SvgDocument doc(128, 64);
    // Both strips run the full 128 units, so the darker one shows as a 4 unit edge above and below
    // but not along the ends. No slice is given, so the dots stretch with the rest.
    doc.Add(Rect(0, 6, 128, 52, 22, Fill(palette::latte)));
    doc.Add(Rect(0, 10, 128, 44, 20, Fill(doc.Vertical(palette::sand.Light(0.2), palette::sand))));
    for (double x : {24.0, 64.0, 104.0}) doc.Add(Circle(x, 32, 5, Fill(palette::latte, 0.7)));
    out.Add("sprite_board_trail", doc, 128, 64);
}

// The island the board lies on: grass with a sandy beach, in the sea. The sea
// around it is painted in too, in the board scene's sea colour, so that the
// picture is opaque and cheap to draw under the whole view.
void Island(Catalogue& out)
{
    SvgDocument doc(1280, 880);
    doc.Add(Rect(0, 0, 1280, 880, 0, Fill(Colour::Hex(0x4fb8e0))));
    const std::vector<Pt> beach{{60, 440}, {130, 150}, {420, 46}, {860, 40}, {1170, 150}, {1230, 440}, {1160, 730}, {860, 840}, {420, 846}, {120, 730}};
    doc.Add(PathEl(SmoothClosed(beach), Outlined(palette::sand, palette::latte, 10)));
    // Point for point the beach outline drawn further in; the difference between the two lists is
    // the visible width of the sand.
    const std::vector<Pt> grassEdge{{110, 440}, {170, 180}, {440, 90}, {850, 86}, {1130, 180}, {1184, 440}, {1120, 700}, {850, 796}, {440, 800}, {160, 700}};
    doc.Add(PathEl(SmoothClosed(grassEdge), Fill(doc.Radial(palette::grass.Light(0.2), palette::grass.Dark(0.1), 0.5, 0.45, 0.7))));
    Rng rng(0x15a1dULL);
    for (int i = 0; i < 70; ++i) {
        // The ranges keep the tufts well inside the grass, whose points span x 110 to 1184 and y
        // 86 to 800. Adding or reordering draws moves the tufts that follow.
        const double x = rng.Uniform(220, 1060), y = rng.Uniform(170, 710);
        const Colour blade = palette::grass.Dark(0.2);
        // Three blades share one path, so the opacity applies to the tuft as a whole and crossing
        // blades do not darken each other.
        doc.Add(PathEl(Path().M(x - 8, y + 6).Q(x - 10, y - 4, x - 13, y - 10).M(x, y + 6).Q(x, y - 6, x + 2, y - 13)
                           .M(x + 8, y + 6).Q(x + 10, y - 3, x + 14, y - 8).Str(),
                       Line(blade, 3.5, 0.45)));
    }
    out.Add("sprite_board_island", doc, 1280, 880);
}

} // namespace

void AddBoardScenery(Catalogue& out)
{
    RoundTree(out);
    PineTree(out);
    Bush(out);
    Rock(out);
    Cottage(out);
    FlowerBed(out);
    Pond(out);
    Trail(out);
    Island(out);
}

} // namespace art
