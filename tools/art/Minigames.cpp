// Minigame scene art: the sea, the cannon with its targets and balls, fish,
// answer bubbles and plates, the squid and loose bubbles.
#include <fmt/format.h>

#include <array>
#include <cmath>

#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Rng.h"

namespace art {

namespace {

using Border = std::array<int, 4>;

// Derives an outline colour from the fill it will surround, so a shape and its edge stay related
// when a palette colour changes.
Colour LineOf(const Colour& c) { return c.Dark(0.55); }

// Paints back to front: sky, sun and clouds, water, rays, bubbles, then the sand with weed, coral
// and rocks on it. Later elements cover earlier ones, so moving a block changes what is hidden.
void Sea(Catalogue& out)
{
    const double W = 1920, H = 1080, horizon = 300;
    SvgDocument doc(W, H);
    // The sky runs 20 units past the horizon because the wavy surface dips below it. Without the
    // overlap, bare canvas would show in the troughs.
    doc.Add(Rect(0, 0, W, horizon + 20, 0, Fill(doc.Vertical(Colour::Hex(0x8edcff), Colour::Hex(0xd9f4ff)))));
    doc.Add(Circle(1620, 120, 70, Fill(Colour::Hex(0xffe27a))));
    // The halo is larger than the sun and drawn over it, so it lightens the disc as well as the
    // sky around it.
    doc.Add(Circle(1620, 120, 96, Fill(palette::white, 0.35)));
    // Each entry is a cloud's x, y and scale. The inner table holds four puffs relative to that
    // point, and both offsets and radii are scaled, so a cloud keeps its shape at any size.
    for (auto [x, y, s] : std::array<std::array<double, 3>, 3>{{{300, 110, 1.0}, {900, 70, 0.7}, {1250, 150, 0.85}}})
        for (auto [dx, dy, r] : std::array<std::array<double, 3>, 4>{{{0, 0, 46}, {50, -18, 56}, {104, 0, 44}, {52, 14, 40}}})
            doc.Add(Circle(x + dx * s, y + dy * s, r * s, Fill(palette::white)));
    // Water with a wavy surface line.
    Path sea;
    sea.M(0, horizon);
    // Twenty-four curves of 80 units span the full 1920. Control points alternate 18 below and 18
    // above the horizon, and a quadratic curve reaches half of that, so the surface moves between
    // y = 291 and y = 309.
    for (int i = 0; i < 24; ++i) {
        double x0 = i * W / 24, x1 = (i + 1) * W / 24;
        sea.Q((x0 + x1) / 2, horizon + (i % 2 ? -18 : 18), x1, horizon);
    }
    sea.L(W, H).L(0, H).Z();
    doc.Add(PathEl(sea.Str(), Fill(doc.Linear({{0, palette::sky.Mix(palette::sea, 0.4)}, {0.4, palette::sea}, {1, palette::deepSea}}, 0, 0, 0, 1))));
    // Sun rays through the water.
    for (int i = 0; i < 6; ++i) {
        // Rays start at x = 200, 520 and so on to 1800 and lean right as they fall. The last one
        // ends at x = 2060, past the canvas edge.
        double x = 200 + i * 320;
        doc.Add(PathEl(Path().M(x, horizon).L(x + 90, horizon).L(x + 260, H).L(x + 40, H).Z().Str(), Fill(palette::white, 0.06)));
    }
    // The fixed seed makes the picture repeatable. Bubbles and weed draw from this one sequence,
    // so adding a bubble or reordering the draws also moves all the weed.
    Rng rng(0xb0bb1e5ULL);
    for (int i = 0; i < 40; ++i) {
        // Centres fall between y = 360 and y = 920, which keeps bubbles below the waves and mostly
        // above the sand painted next.
        double x = rng.Uniform(0, W), y = rng.Uniform(horizon + 60, H - 160), r = rng.Uniform(4, 14);
        doc.Add(Circle(x, y, r, Line(palette::white, 2.5, 0.35)));
    }
    // Sandy floor, weed and coral.
    Path sand;
    // The upper edge waves between the sides and then closes along the canvas bottom. Its lowest
    // dip is at about y = 960 near x = 760, which is why weed rooted at 960 still meets sand
    // there.
    sand.M(0, 950).Q(240, 900, 480, 940).Q(760, 985, 1040, 930).Q(1340, 880, 1600, 935).Q(1780, 970, W, 920).L(W, H).L(0, H).Z();
    doc.Add(PathEl(sand.Str(), Outlined(doc.Vertical(Colour::Hex(0xffe2a8), Colour::Hex(0xe8b877)), Colour::Hex(0xc98f52), 5)));
    for (int i = 0; i < 14; ++i) {
        // Stems stand 140 apart with a shift of up to 30 either way, so neighbours keep at least
        // 80 units between their roots.
        double x = 60 + i * 140 + rng.Uniform(-30, 30), h = rng.Uniform(120, 260);
        // Every third stem, starting with the first, takes the second green: i = 0, 3, 6, 9 and
        // 12.
        const Colour g = i % 3 ? palette::grass.Dark(0.1) : palette::wo;
        Path weed;
        weed.M(x, 960).C(x - 40, 960 - h * 0.3, x + 40, 960 - h * 0.6, x + rng.Uniform(-20, 20), 960 - h);
        // The same curve is stroked twice, 22 wide in the dark colour and then 14 wide in the
        // light one, which leaves a 4 unit outline on both sides.
        doc.Add(PathEl(weed.Str(), Line(LineOf(g), 22)));
        doc.Add(PathEl(weed.Str(), Line(g, 14)));
    }
    for (double x : {380.0, 1180.0, 1760.0}) {
        const Colour coral = Colour::Hex(0xff8fa8);
        for (int k = -2; k <= 2; ++k) {
            // The remainder keeps the sign of k, so the five arms have radii 90, 70, 90, 110 and
            // 90, and the coral is not symmetrical.
            Pt tip = Polar(x, 960, 90 + 20 * (k % 2), k * 22.0);
            doc.Add(PathEl(Path().M(x, 965).Q(x + k * 6, 910, tip.x, tip.y).Str(), Line(LineOf(coral), 26)));
            doc.Add(PathEl(Path().M(x, 965).Q(x + k * 6, 910, tip.x, tip.y).Str(), Line(coral, 18)));
        }
    }
    doc.Add(Ellipse(700, 985, 70, 34, Outlined(Colour::Hex(0xa9a0b5), Colour::Hex(0x6d6478), 5)));
    doc.Add(Ellipse(1460, 990, 46, 24, Outlined(Colour::Hex(0xa9a0b5), Colour::Hex(0x6d6478), 5)));
    // The catalogue gets the same width and height the document was built with, as for the other
    // pictures here. Change both together.
    out.Add("sprite_sea_background", doc, 1920, 1080);
}

// Adds four separate sprites: barrel, carriage, ball and target. Barrel and ball share one metal
// colour, so a change to it affects both.
void Cannon(Catalogue& out)
{
    // Barrel points up; it turns about (80, 240), the axle that sits in the carriage.
    SvgDocument barrel(160, 300);
    const Colour metal = Colour::Hex(0x4a4f6a);
    Path b;
    b.M(46, 250).L(52, 40).L(108, 40).L(114, 250).Q(114, 290, 80, 290).Q(46, 290, 46, 250).Z();
    // The gradient runs left to right across the barrel, light to dark, so the tube looks round
    // and lit from the left.
    barrel.Add(PathEl(b.Str(), Outlined(barrel.Linear({{0, metal.Light(0.35)}, {0.4, metal.Light(0.1)}, {1, metal.Dark(0.25)}}, 0, 0, 1, 0),
                                        metal.Dark(0.5), 6)));
    barrel.Add(Rect(38, 18, 84, 34, 14, Outlined(palette::bonus, LineOf(palette::bonus), 6)));
    // The dark opening must follow the muzzle ring, which would otherwise cover it.
    barrel.Add(Ellipse(80, 22, 30, 8, Fill(metal.Dark(0.6))));
    for (double y : {120.0, 200.0}) barrel.Add(Rect(46, y, 68, 16, 8, Outlined(palette::bonus, LineOf(palette::bonus), 4)));
    barrel.Add(PathEl(Path().M(62, 70).L(60, 240).Str(), Line(palette::white, 8, 0.3)));
    out.Add("sprite_cannon_barrel", barrel, 160, 300);

    SvgDocument base(280, 200);
    const Colour wood = Colour::Hex(0xb8733f);
    base.Add(Ellipse(140, 186, 120, 12, Fill(palette::ink, 0.25)));
    base.Add(Rect(40, 40, 200, 100, 30, Outlined(base.Vertical(wood.Light(0.2), wood), LineOf(wood), 6)));
    base.Add(PathEl(Path().M(60, 75).L(220, 75).M(60, 105).L(220, 105).Str(), Line(wood.Dark(0.3), 4, 0.6)));
    for (double x : {72.0, 208.0}) {
        base.Add(Circle(x, 146, 42, Outlined(wood.Dark(0.15), LineOf(wood), 6)));
        // Each bar is 72 long and centred on the hub at y = 146, so it makes two spokes. Four bars
        // at 0, 45, 90 and 135 degrees give eight, and they end 6 units inside the wheel's radius
        // of 42.
        for (int k = 0; k < 4; ++k) base.Add(Rotated(k * 45.0, x, 146, Rect(x - 4, 110, 8, 72, 4, Fill(LineOf(wood)))));
        // Drawn after the bars to hide where they cross.
        base.Add(Circle(x, 146, 13, Outlined(palette::bonus, LineOf(palette::bonus), 4)));
    }
    base.Add(Circle(140, 50, 20, Outlined(palette::bonus, LineOf(palette::bonus), 5)));
    out.Add("sprite_cannon_base", base, 280, 200);

    SvgDocument ball(64, 64);
    ball.Add(Circle(32, 32, 27, Outlined(ball.Radial(metal.Light(0.5), metal.Dark(0.2), 0.35, 0.3, 0.8), metal.Dark(0.55), 4)));
    ball.Add(Ellipse(24, 22, 8, 5, Fill(palette::white, 0.6)));
    out.Add("sprite_cannon_ball", ball, 64, 64);

    SvgDocument target(240, 240);
    target.Add(Circle(120, 126, 108, Fill(palette::ink, 0.22)));
    const Colour rings[5] = {palette::language, palette::white, palette::language, palette::white, palette::bonus};
    // Largest ring first, since each disc covers the middle of the one before. The radii are 108,
    // 87, 66, 45 and 24, and the outermost gets the thicker outline.
    for (int k = 0; k < 5; ++k)
        target.Add(Circle(120, 120, 108 - k * 21, Outlined(rings[k], palette::language.Dark(0.5), k == 0 ? 6 : 3)));
    target.Add(PathEl(Path().M(50, 80).Q(70, 36, 118, 26).Str(), Line(palette::white, 9, 0.45)));
    out.Add("sprite_cannon_target", target, 240, 240);
}

// Builds one fish facing right. The number n goes only into the sprite name; c colours the body
// and, darkened, the outlines, while stripe colours the tail, fins and bands.
void Fish(Catalogue& out, int n, const Colour& c, const Colour& stripe)
{
    SvgDocument doc(256, 170);
    const Colour line = LineOf(c);
    // Tail and fins first so the body overlaps them.
    doc.Add(PathEl(Path().M(60, 85).Q(30, 60, 10, 34).Q(22, 85, 10, 136).Q(30, 110, 60, 85).Z().Str(), Outlined(stripe, line, 5)));
    doc.Add(PathEl(Path().M(110, 40).Q(130, 6, 170, 20).Q(160, 36, 150, 44).Z().Str(), Outlined(stripe, line, 5)));
    doc.Add(PathEl(Path().M(120, 128).Q(130, 156, 160, 150).Q(152, 136, 150, 126).Z().Str(), Outlined(stripe, line, 5)));
    doc.Add(Ellipse(138, 86, 94, 58, Outlined(doc.Radial(c.Light(0.4), c, 0.6, 0.35, 0.7), line, 6)));
    // The clip is 3 units smaller than the body each way, half the 6 unit outline, so the bands
    // stop at the outline's inner edge. Only its shape matters, not the black fill.
    std::string clip = doc.Clip(Ellipse(138, 86, 91, 55, Fill("#000")));
    doc.Begin("clip-path=\"" + clip + "\"");
    // The bands run from y = 20 to y = 160, taller than the body, and rely on the clip to give
    // them curved ends.
    for (double x : {96.0, 134.0}) doc.Add(Rect(x, 20, 16, 140, 8, Fill(stripe, 0.85)));
    doc.Add(Ellipse(150, 124, 80, 24, Fill(palette::white, 0.25)));
    // Closes the clipped group before the face is drawn. Begin and End must stay paired or the SVG
    // is malformed.
    doc.End();
    doc.Add(Circle(188, 72, 20, Outlined(palette::white, line, 4)));
    doc.Add(Circle(192, 73, 11, Fill(palette::ink)));
    doc.Add(Circle(196, 68, 4, Fill(palette::white)));
    doc.Add(PathEl(Path().M(196, 104).Q(210, 114, 222, 100).Str(), Line(line, 5)));
    doc.Add(Ellipse(172, 102, 10, 6, Fill(Colour::Hex(0xff6f8e), 0.4)));
    out.Add(fmt::format("sprite_fish_{}", n), doc, 256, 170);
}

void Bubbles(Catalogue& out)
{
    SvgDocument big(256, 256);
    big.Add(Circle(128, 128, 118, Outlined(big.Radial(palette::white, palette::sky.Light(0.3), 0.5, 0.45, 0.6), palette::sea, 6)));
    big.Add(PathEl(Path().M(54, 100).Q(66, 56, 110, 44).Str(), Line(palette::white, 12, 0.9)));
    big.Add(Circle(196, 182, 10, Fill(palette::white, 0.9)));
    out.Add("sprite_answer_bubble", big, 256, 256);

    SvgDocument small(64, 64);
    small.Add(Circle(32, 32, 26, Outlined(palette::sky.Light(0.6), palette::white, 4)));
    small.Add(PathEl(Path().M(18, 28).Q(20, 18, 30, 15).Str(), Line(palette::white, 5)));
    out.Add("sprite_bubble", small, 64, 64);

    SvgDocument plate(240, 120);
    const Colour wood = Colour::Hex(0xd99a5b);
    // The shadow is the plate's own shape moved down 8 units, so a change to the plate's size or
    // corner radius must be made in both lines.
    plate.Add(Rect(6, 14, 228, 100, 28, Fill(palette::ink, 0.22)));
    plate.Add(Rect(6, 6, 228, 100, 28, Outlined(plate.Vertical(wood.Light(0.3), wood), LineOf(wood), 6)));
    plate.Add(PathEl(Path().M(30, 40).L(210, 40).M(30, 72).L(210, 72).Str(), Line(wood.Dark(0.15), 3, 0.4)));
    out.Add("sprite_answer_plate", plate, 240, 120, Border{44, 40, 44, 48});
}

// Arms come first, then fins, then the mantle that hides where they join, and the face last.
void Squid(Catalogue& out)
{
    SvgDocument doc(320, 360);
    const Colour c = Colour::Hex(0xb57be8), line = LineOf(c);
    for (int k = 0; k < 6; ++k) {
        double x = 70 + k * 36;
        // Neighbouring arms bend in opposite directions. For k = 0 the curl is -26, so the arm
        // starts at x = 70 and ends at x = 80.4.
        double curl = (k % 2 ? 1 : -1) * 26;
        Path t;
        t.M(x, 190).C(x - curl, 250, x + curl, 290, x - curl * 0.4, 330);
        doc.Add(PathEl(t.Str(), Line(line, 32)));
        doc.Add(PathEl(t.Str(), Line(c.Light(0.05), 22)));
        doc.Add(Circle(x - curl * 0.4, 330, 12, Outlined(c.Light(0.05), line, 5)));
        for (double s : {0.35, 0.6}) {
            double y = 190 + 140 * s;
            // The two dots sit at y = 239 and y = 274 and shift to opposite sides, following the
            // S-shaped bend. On the first arm they are at x = 77.8 and x = 62.2.
            doc.Add(Circle(x + (s < 0.5 ? -curl * 0.3 : curl * 0.3), y, 4, Fill(c.Light(0.5))));
        }
    }
    // A pointed mantle with two fins: a squid, not an octopus.
    for (int side : {-1, 1}) {
        // side mirrors the fin about the centre line x = 160. Its inner edge is covered by the
        // mantle drawn next.
        Path fin;
        fin.M(160 + side * 38, 40).Q(160 + side * 112, 30, 160 + side * 122, 118).Q(160 + side * 88, 104, 160 + side * 66, 120).Z();
        doc.Add(PathEl(fin.Str(), Outlined(c.Dark(0.08), line, 6)));
    }
    Path head;
    // The lower edge runs from y = 198 down to 211 in the middle, below the arm roots at y = 190,
    // so their starting points are hidden.
    head.M(160, 6).C(206, 40, 256, 110, 256, 198).Q(160, 224, 64, 198).C(64, 110, 114, 40, 160, 6).Z();
    doc.Add(PathEl(head.Str(), Outlined(doc.Radial(c.Light(0.4), c, 0.45, 0.3, 0.75), line, 7)));
    for (auto [x, y, r] : std::array<std::array<double, 3>, 4>{{{126, 84, 11}, {196, 90, 9}, {160, 52, 7}, {228, 150, 7}}})
        doc.Add(Circle(x, y, r, Fill(c.Light(0.45))));
    for (int side : {-1, 1}) {
        doc.Add(Circle(160 + side * 44, 140, 28, Outlined(palette::white, line, 5)));
        doc.Add(Circle(160 + side * 40, 144, 16, Fill(palette::ink)));
        // The 6 is not multiplied by side, so both glints sit to the right of their pupils, as
        // from one light. Mirroring it would give each eye its own light direction.
        doc.Add(Circle(160 + side * 40 + 6, 137, 6, Fill(palette::white)));
        doc.Add(Ellipse(160 + side * 78, 178, 14, 8, Fill(Colour::Hex(0xff6f8e), 0.45)));
    }
    doc.Add(PathEl(Path().M(140, 182).Q(160, 200, 180, 182).Str(), Line(line, 6)));
    doc.Add(PathEl(Path().M(104, 110).Q(118, 62, 150, 34).Str(), Line(palette::white, 10, 0.45)));
    out.Add("sprite_squid", doc, 320, 360);
}

// The splash where a cannon ball lands, and the puff at the muzzle.
void Effects(Catalogue& out)
{
    SvgDocument splash(320, 240);
    const Colour water = palette::sea.Light(0.35), line = palette::sea.Dark(0.25);
    splash.Add(Ellipse(160, 206, 130, 26, Fill(palette::white, 0.55)));
    for (int k = -3; k <= 3; ++k) {
        // Jets fan out in steps of 22 degrees and shorten away from the middle: 150, 128, 106 and
        // 84 units.
        const double a = k * 22.0, h = 150 - std::abs(k) * 22;
        Pt tip = Polar(160, 206, h, a);
        Path drop;
        // Each foot is 32 wide but the feet are only 14 apart, so the jets overlap into one sheet
        // of water.
        drop.M(160 + k * 14 - 16, 206).Q(tip.x - 14, (tip.y + 206) / 2, tip.x, tip.y).Q(tip.x + 14, (tip.y + 206) / 2, 160 + k * 14 + 16, 206).Z();
        splash.Add(PathEl(drop.Str(), Outlined(splash.Vertical(palette::white, water), line, 4)));
        // The droplet lies 26 units beyond the tip at the same angle, and its radius falls from 9
        // in the middle to 6 at the sides.
        Pt spray = Polar(160, 206, h + 26, a);
        splash.Add(Circle(spray.x, spray.y, 9 - std::abs(k), Outlined(water.Light(0.3), line, 3)));
    }
    // The foam goes on last to cover the feet of the jets.
    splash.Add(Ellipse(160, 210, 96, 18, Outlined(palette::white, water, 4)));
    out.Add("sprite_splash", splash, 320, 240);

    SvgDocument smoke(200, 200);
    for (auto [x, y, r] : std::array<std::array<double, 3>, 5>{{{100, 120, 54}, {62, 100, 40}, {140, 96, 44}, {96, 70, 42}, {120, 140, 36}}})
        smoke.Add(Circle(x, y, r, Outlined(Colour::Hex(0xf4f1ec), Colour::Hex(0xb9b2a8), 5)));
    // The glow shares the first puff's centre and must follow all the puffs, or they would paint
    // over it.
    smoke.Add(Circle(100, 120, 22, Fill(palette::bonus, 0.8)));
    smoke.Add(Circle(100, 120, 11, Fill(palette::white)));
    out.Add("sprite_smoke", smoke, 200, 200);
}

} // namespace

void AddMinigames(Catalogue& out)
{
    Sea(out);
    Cannon(out);
    // Each pair is body colour, then stripe colour. The loop numbers sprites from 1, so row 0
    // becomes sprite_fish_1; a new row also needs the loop limit raised.
    const Colour fish[4][2] = {{palette::player[0], palette::bonus},
                               {palette::player[1], Colour::Hex(0xffd0e4)},
                               {palette::player[2], Colour::Hex(0xfff2a8)},
                               {palette::bonus, palette::player[0]}};
    for (int n = 0; n < 4; ++n) Fish(out, n + 1, fish[n][0], fish[n][1]);
    Bubbles(out);
    Squid(out);
    Effects(out);
}

} // namespace art
