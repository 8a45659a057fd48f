// Round icon buttons: a white pictogram on a coloured, pressable disc.
#include <cmath>
#include <string>

#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Symbols.h"

namespace art {

namespace {

// Middle of the 128 unit icon canvas. Many pictogram coordinates are plain numbers laid out for
// that size and would not follow a change here.
constexpr double kC = 64;

Colour LineOf(const Colour& c) { return c.Dark(0.55); }

Style White() { return Fill(palette::white); }
Style WhiteLine(double w) { return Line(palette::white, w); }

std::string Speaker()
{
    // The outline has the same white as the fill; it thickens the shape by 3 units and rounds its
    // corners.
    std::string g = PathEl(Path().M(30, 54).L(44, 54).L(62, 38).L(62, 90).L(44, 74).L(30, 74).Z().Str(),
                           Outlined(palette::white, palette::white, 6));
    g += PathEl(Path().M(74, 50).Q(84, 64, 74, 78).Str(), WhiteLine(8));
    g += PathEl(Path().M(86, 40).Q(104, 64, 86, 88).Str(), WhiteLine(8));
    return g;
}

std::string Gear()
{
    std::string g;
    // One tooth above the centre is turned in steps of 45 degrees. It spans 20 to 42 units from
    // the centre, so the disc of radius 29 added next hides its inner end and joins the teeth.
    for (int k = 0; k < 8; ++k) g += Rotated(k * 45.0, kC, kC, Rect(kC - 9, kC - 42, 18, 22, 6, White()));
    g += Circle(kC, kC, 29, White());
    return g;
}

std::string Pencil()
{
    std::string body = Rect(kC - 11, 24, 22, 58, 5, White());
    body += PathEl(Path().M(kC - 11, 86).L(kC + 11, 86).L(kC, 106).Z().Str(), Outlined(palette::white, palette::white, 4));
    // The pencil is drawn upright and then turned clockwise about (64, 66), which brings the tip
    // from (64, 106) to roughly (36, 94), at the lower left.
    return Rotated(45, kC, kC + 2, body);
}

std::string Person(double cx)
{
    std::string g = Circle(cx, 46, 17, White());
    g += PathEl(Path().M(cx - 30, 98).Q(cx - 30, 68, cx, 68).Q(cx + 30, 68, cx + 30, 98).Z().Str(), White());
    return g;
}

std::string Camera()
{
    std::string g = Rect(24, 42, 80, 56, 12, White());
    g += Rect(44, 32, 28, 16, 5, White());
    g += Circle(kC, 70, 20, Fill(palette::white));
    // A Line style has no fill, so the white body stays visible inside the ring.
    g += Circle(kC, 70, 13, Line(palette::ink.Light(0.2), 6));
    g += Circle(90, 52, 4, Fill(palette::ink.Light(0.2)));
    return g;
}

// Takes a pictogram as ready element text, drawn for the 128 unit canvas, and lays it over the
// disc. The order matters: base, face, shine, pictogram and then the optional hole.
void Icon(Catalogue& out, const std::string& name, const Colour& c, const std::string& glyph, bool holeInGear = false)
{
    SvgDocument doc(128, 128);
    // The same circle 6 units lower shows as a darker rim under the face and gives the button its
    // depth.
    doc.Add(Circle(kC, kC + 6, 58, Outlined(c.Dark(0.3), LineOf(c), 4)));
    doc.Add(Circle(kC, kC, 58, Outlined(doc.Vertical(c.Light(0.3), c), LineOf(c), 4)));
    doc.Add(Ellipse(kC, 28, 34, 14, Fill("#ffffff", 0.25)));
    doc.Add(glyph);
    // The hole is painted rather than cut, using the disc's own colour, so it has to come after
    // the pictogram.
    if (holeInGear) doc.Add(Circle(kC, kC, 12, Fill(c)));
    out.Add(name, doc, 128, 128);
}

void AppIcon(Catalogue& out)
{
    SvgDocument doc(512, 512);
    doc.Add(Rect(16, 16, 480, 480, 110, Fill(doc.Vertical(palette::sky.Light(0.2), palette::sea))));
    // A little wheel of the six step colours behind a pawn: the game at a glance.
    const double cx = 236, cy = 230, r = 168;
    for (int k = 0; k < 12; ++k) {
        const Colour& col = palette::wheel[k % 6];
        // Each wedge spans 15 degrees to either side of k * 30, so the first is centred on the
        // top. Twelve wedges over six colours put equal colours opposite each other. The arc is
        // well under 180 degrees and runs clockwise, hence false and true.
        Pt p0 = Polar(cx, cy, r, k * 30.0 - 15), p1 = Polar(cx, cy, r, k * 30.0 + 15);
        doc.Add(PathEl(Path().M(cx, cy).L(p0.x, p0.y).A(r, r, 0, false, true, p1.x, p1.y).Z().Str(), Outlined(col, col.Dark(0.45), 4)));
    }
    // Covers the outlines along the wheel's edge; the hub added next covers the point where the
    // wedges meet.
    doc.Add(Circle(cx, cy, r, Line(palette::ink, 10)));
    doc.Add(Circle(cx, cy, 34, Outlined(palette::bonus, LineOf(palette::bonus), 6)));
    const Colour& c = palette::player[0];
    Style body = Outlined(doc.Linear({{0, c.Light(0.35)}, {0.45, c}, {1, c.Dark(0.2)}}, 0, 0, 1, 0), LineOf(c), 10);
    doc.Add(Ellipse(370, 462, 92, 18, Fill(palette::ink, 0.3)));
    doc.Add(PathEl(Path().M(290, 440).C(296, 386, 330, 360, 338, 310).L(402, 310).C(410, 360, 444, 386, 450, 440).Z().Str(), body));
    // Covers the flat lower edge of the body at y 440 so that the foot looks round. The head
    // reaches down to 324 and covers the neck's top edge at 310 in the same way.
    doc.Add(Ellipse(370, 442, 88, 24, body));
    doc.Add(Circle(370, 262, 62, Outlined(doc.Radial(c.Light(0.45), c, 0.38, 0.32, 0.75), LineOf(c), 10)));
    doc.Add(Ellipse(350, 238, 18, 12, Fill("#ffffff", 0.6)));
    // Repeats the background's rectangle as an outline; change both together.
    doc.Add(Rect(16, 16, 480, 480, 110, Line(palette::white, 10, 0.6)));
    out.Add("sprite_app_icon", doc, 512, 512);
}

} // namespace

void AddIcons(Catalogue& out)
{
    const symbol::Ink ink{palette::white, palette::white, 0};
    const Colour teal = palette::player[2], orange = palette::player[0], violet = palette::player[3];
    Icon(out, "sprite_icon_read_aloud", teal, Speaker());
    // The bars span 40 to 57 and 71 to 88, which is even about the middle at 64.
    Icon(out, "sprite_icon_pause", orange, Rect(40, 36, 17, 56, 7, White()) + Rect(71, 36, 17, 56, 7, White()));
    Icon(out, "sprite_icon_back", orange,
         PathEl(Path().M(88, 64).L(42, 64).M(62, 42).L(40, 64).L(62, 86).Str(), WhiteLine(14)));
    Icon(out, "sprite_icon_help", violet, Digits("?", kC, kC + 2, 82, White()));
    Icon(out, "sprite_icon_info", palette::math, Circle(kC, 38, 9, White()) + Rect(kC - 8, 54, 16, 42, 8, White()));
    Icon(out, "sprite_icon_settings", palette::cocoa.Light(0.25), Gear(), true);
    Icon(out, "sprite_icon_close", palette::language, symbol::Cross(kC, kC, 96, ink));
    Icon(out, "sprite_icon_check", palette::good, symbol::Check(kC, kC, 96, ink));
    Icon(out, "sprite_icon_cross", palette::bad, symbol::Cross(kC, kC, 96, ink));
    Icon(out, "sprite_icon_edit", orange, Pencil());
    // The figure stands at 56 rather than 64 to leave room for the plus at the upper right.
    Icon(out, "sprite_icon_add_player", palette::good,
         Person(56) + PathEl(Path().M(96, 30).L(96, 58).M(82, 44).L(110, 44).Str(), WhiteLine(9)));
    Icon(out, "sprite_icon_camera", palette::math, Camera());
    AppIcon(out);
}

} // namespace art
