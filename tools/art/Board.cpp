// Board pictures: tiles, tile selectors, the wheel and its pointer, pawns, course
// headers, place badges and the right/wrong answer marks.
#include <fmt/format.h>

#include <array>

#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Symbols.h"
#include "tools/art/WheelLayout.h"

namespace art {

namespace {

// One course's share of the board art. The name goes into the sprite names, while the number picks
// the drawing through symbol::Course and decides in AddBoard whether a selector is made.
struct Course {
    const char* name;
    int number;
    Colour colour;
};
const std::array<Course, 4> kCourses = {{{"math", 0, palette::math},
                                         {"language", 1, palette::language},
                                         {"wo", 2, palette::wo},
                                         {"french", 3, palette::french}}};

// Derives the outline from the fill, so recolouring a course or player recolours its edges too.
Colour LineOf(const Colour& c) { return c.Dark(0.55); }

symbol::Ink WhiteInk(const Colour& on) { return {palette::white, LineOf(on), 0}; }

// Paints back to front, since later shapes cover earlier ones. A course of 0 or more puts that
// course's symbol on the face; a negative one selects the bonus design.
void Tile(Catalogue& out, const std::string& name, const Colour& c, int course)
{
    SvgDocument doc(256, 256);
    // Thickness under the face so a tile reads as a little block on the board.
    doc.Add(Rect(14, 26, 228, 218, 46, Fill(c.Dark(0.35))));
    // The face has the slab's size but sits 14 units higher: it ends at y 230 and the slab at 244,
    // which leaves the lower edge showing.
    doc.Add(Rect(14, 12, 228, 218, 46, Outlined(doc.Vertical(c.Light(0.28), c), LineOf(c), 6)));
    doc.Add(Rect(34, 26, 188, 70, 34, Fill("#ffffff", 0.22)));
    if (course >= 0) {
        // The symbol is centred at y 122 rather than 128 because the raised face has its middle at
        // 12 + 218 / 2 = 121.
        doc.Add("<g opacity=\"0.92\">" + symbol::Course(course, 128, 122, 128, WhiteInk(c), c) + "</g>");
    } else {
        // Bonus: sparkles in the corners, a clear disc in the middle for the value.
        for (auto [x, y, s] : std::array<std::array<double, 3>, 4>{{{56, 56, 34}, {200, 58, 26}, {58, 196, 24}, {198, 192, 34}}})
            doc.Add(symbol::Star(x, y, s, {palette::white, LineOf(c), 3}));
        doc.Add(Circle(128, 122, 62, Outlined(palette::cream, LineOf(c), 6)));
        doc.Add(Circle(128, 122, 50, Line(c.Light(0.3), 4)));
    }
    out.Add(name, doc, 256, 256);
}

// Draws a map-pin marker with the same course convention as Tile: a negative number gives the
// bonus version, a ring of dots instead of a symbol.
void Selector(Catalogue& out, const std::string& name, const Colour& c, int course)
{
    SvgDocument doc(200, 264);
    Path pin;
    // Starts and ends at the tip (100, 254). The head runs from x 14 to 186, a width of 172,
    // exactly twice the radius of 86, so the arc is a half circle over the top. Move the end
    // points and the radius together.
    pin.M(100, 254).C(72, 210, 14, 170, 14, 102).A(86, 86, 0, true, true, 186, 102).C(186, 170, 128, 210, 100, 254).Z();
    doc.Add(Ellipse(100, 252, 34, 9, Fill(palette::ink, 0.25)));
    doc.Add(PathEl(pin.Str(), Outlined(doc.Vertical(c.Light(0.25), c.Dark(0.08)), LineOf(c), 7)));
    doc.Add(Circle(100, 100, 64, Outlined(palette::white, LineOf(c), 5)));
    if (course >= 0) {
        doc.Add(symbol::Course(course, 100, 100, 92, {c, LineOf(c), 0}, palette::white));
    } else {
        // Eight dots 45 degrees apart. At 52 + 4 = 56 from the centre they stay within the white
        // disc of radius 64.
        for (int k = 0; k < 8; ++k) {
            Pt p = Polar(100, 100, 52, k * 45.0);
            doc.Add(Circle(p.x, p.y, 4, Fill(c)));
        }
    }
    doc.Add(PathEl(Path().M(44, 70).Q(60, 36, 100, 30).Str(), Line(palette::white, 9, 0.5)));
    out.Add(name, doc, 200, 264);
}

// Draws rim, slices, glaze, pegs and hub in that order. Sizes, angles and values come from the
// shared wheel layout, so the picture agrees with whatever else uses those functions.
void Wheel(Catalogue& out)
{
    const double s = kWheelSize, c = s / 2;
    SvgDocument doc(s, s);
    doc.Add(Circle(c, c + 6, c - 4, Fill(palette::ink, 0.22)));
    doc.Add(Circle(c, c, c - 8, Outlined(doc.Vertical(palette::cocoa.Light(0.25), palette::cocoa), palette::ink, 5)));
    for (int k = 0; k < kWheelSegments; ++k) {
        // The value is looked up from the slice's angle, not from k. It must be at least 1,
        // because value 1 takes the first wheel colour, index 0.
        const int value = WheelValueAtClockwise(WheelSegmentCentre(k));
        const Colour& col = palette::wheel[value - 1];
        // Half a slice is 15 degrees, so each spans 30 and twelve fill the circle. The pegs below
        // repeat this 15; a different segment count needs both changed.
        const double a0 = WheelSegmentCentre(k) - 15, a1 = WheelSegmentCentre(k) + 15;
        Pt p0 = Polar(c, c, kWheelSegmentRadius, a0), p1 = Polar(c, c, kWheelSegmentRadius, a1);
        Path seg;
        seg.M(c, c).L(p0.x, p0.y).A(kWheelSegmentRadius, kWheelSegmentRadius, 0, false, true, p1.x, p1.y).Z();
        doc.Add(PathEl(seg.Str(), Outlined(doc.Radial(col.Light(0.3), col, 0.5, 0.5, 0.5), col.Dark(0.45), 3)));
        Pt d = Polar(c, c, 200, WheelSegmentCentre(k));
        Style digit = Outlined(palette::white, col.Dark(0.6), 12);
        // Turns each number about its own middle by the slice's angle, so it leans with its slice.
        doc.Add(Rotated(WheelSegmentCentre(k), d.x, d.y, Digits(std::to_string(value), d.x, d.y, 96, digit)));
    }
    // A soft glaze over the top half gives the wheel a rounded, shiny feel.
    doc.Add(PathEl(Path().M(c - 250, c - 20).A(250, 250, 0, false, true, c + 250, c - 20).Q(c, c - 120, c - 250, c - 20).Z().Str(),
                   Fill("#ffffff", 0.13)));
    // A separate pass, so that no slice or glaze covers a peg. Each slice supplies only the peg on
    // its far edge: a centre at 0 degrees puts it at 15, giving one per boundary.
    for (int k = 0; k < kWheelSegments; ++k) {
        Pt p = Polar(c, c, kWheelPegRadius, WheelSegmentCentre(k) + 15);
        doc.Add(Circle(p.x, p.y + 2, 12, Fill(palette::ink, 0.35)));
        doc.Add(Circle(p.x, p.y, 11, Outlined(doc.Radial(palette::white, palette::sand, 0.35, 0.3, 0.8), palette::ink, 3)));
    }
    // Painted last to hide the point where all the slices meet.
    doc.Add(Circle(c, c, 58, Outlined(doc.Radial(palette::bonus.Light(0.4), palette::bonus), LineOf(palette::bonus), 6)));
    doc.Add(symbol::Star(c, c, 70, {palette::white, LineOf(palette::bonus), 4}));
    out.Add("sprite_wheel", doc, kWheelSize, kWheelSize);
}

void Pointer(Catalogue& out)
{
    const double w = kPointerWidth, px = kPointerPivotX, py = kPointerPivotY, tip = kPointerTipY;
    SvgDocument doc(w, kPointerHeight);
    const Colour c = palette::ink.Light(0.15);
    // A flapper that hangs from its hinge: wide at the top, a rounded point at the bottom.
    Path p;
    // The curve's control point lies at tip + 6 and its ends at tip - 4, so the rounded point
    // bottoms out at tip + 1. The large arc of radius 48 spans a gap of 92 and bulges over the
    // hinge; the radius must stay above 46 to do so.
    p.M(px - 6, tip - 4).Q(px, tip + 6, px + 6, tip - 4).L(px + 46, py + 18).A(48, 48, 0, true, false, px - 46, py + 18).Z();
    doc.Add(PathEl(p.Str(), Outlined(doc.Linear({{0, c.Light(0.35)}, {0.5, c}, {1, c.Dark(0.2)}}, 0, 0, 1, 0), palette::ink.Dark(0.4), 6)));
    doc.Add(PathEl(Path().M(px - 24, py + 40).L(px - 4, tip - 34).Str(), Line(palette::white, 7, 0.3)));
    doc.Add(Circle(px, py, 26, Outlined(doc.Radial(palette::bonus.Light(0.45), palette::bonus, 0.35, 0.3, 0.8), LineOf(palette::bonus), 5)));
    doc.Add(Circle(px - 7, py - 8, 7, Fill(palette::white, 0.7)));
    out.Add("sprite_wheel_pointer", doc, kPointerWidth, kPointerHeight);
}

// Stacks shadow, cone, base, collar and head. The base ellipse hides the cone's flat bottom and
// the collar its flat top, so this order matters. The number n only affects the sprite name.
void Pawn(Catalogue& out, int n, const Colour& c)
{
    SvgDocument doc(160, 224);
    const Colour line = LineOf(c);
    Style body = Outlined(doc.Linear({{0, c.Light(0.35)}, {0.45, c}, {1, c.Dark(0.2)}}, 0, 0, 1, 0), line, 6);
    doc.Add(Ellipse(80, 206, 62, 14, Fill(palette::ink, 0.25)));
    Path cone;
    cone.M(30, 188).C(34, 150, 56, 130, 62, 96).L(98, 96).C(104, 130, 126, 150, 130, 188).Z();
    doc.Add(PathEl(cone.Str(), body));
    doc.Add(Ellipse(80, 190, 60, 18, body));
    doc.Add(Ellipse(80, 98, 34, 10, Outlined(c.Dark(0.08), line, 5)));
    doc.Add(Circle(80, 60, 40, Outlined(doc.Radial(c.Light(0.45), c, 0.38, 0.32, 0.75), line, 6)));
    doc.Add(Ellipse(66, 44, 13, 9, Fill("#ffffff", 0.6)));
    doc.Add(PathEl(Path().M(50, 176).Q(52, 146, 68, 120).Str(), Line(palette::white, 7, 0.35)));
    out.Add(fmt::format("sprite_pawn_{}", n), doc, 160, 224);
}

void Header(Catalogue& out, const Course& k)
{
    SvgDocument doc(840, 180);
    const Colour& c = k.colour;
    doc.Add(Rect(6, 16, 828, 158, 72, Fill(c.Dark(0.4))));
    doc.Add(Rect(6, 6, 828, 158, 72, Outlined(doc.Vertical(c.Light(0.22), c), LineOf(c), 6)));
    // The middle stretches, so it stays plain; sparkles sit in the right-hand end cap.
    doc.Add(symbol::Star(784, 60, 30, {palette::white, LineOf(c), 0}));
    doc.Add(symbol::Star(806, 112, 18, {palette::white, LineOf(c), 0}));
    doc.Add(symbol::Star(770, 128, 12, {palette::white, LineOf(c), 0}));
    doc.Add(Rect(150, 16, 620, 46, 23, Fill("#ffffff", 0.22)));
    doc.Add(Circle(88, 86, 66, Outlined(palette::white, LineOf(c), 6)));
    doc.Add(symbol::Course(k.number, 88, 86, 100, {c, LineOf(c), 0}, palette::white));
    // The four numbers go with the sprite for stretching. Keep fixed art inside the end caps: the
    // medallion with its outline ends at 88 + 66 + 3 = 157, short of 168.
    out.Add(fmt::format("sprite_header_{}", k.name), doc, 840, 180, std::array<int, 4>{168, 80, 84, 84});
}

void Place(Catalogue& out, int place)
{
    // Place must be 1 to 4, as it indexes this table less one: place 1 takes tier[2], place 3
    // takes tier[0] and place 4 the blue.
    static const Colour colours[4] = {palette::tier[2], palette::tier[1], palette::tier[0], Colour::Hex(0x6fb6ff)};
    const Colour& c = colours[place - 1];
    SvgDocument doc(200, 240);
    // The side mirrors one ribbon about x 100: the outer tail corner lands at 38 or 162. The star
    // painted afterwards covers the crossed upper ends.
    for (int side : {-1, 1}) {
        Path r;
        r.M(100 + side * 16, 120).L(100 + side * 62, 226).L(100 + side * 38, 214).L(100 + side * 26, 236).L(100 - side * 10, 126).Z();
        const Colour& rib = side < 0 ? palette::language : palette::math;
        doc.Add(PathEl(r.Str(), Outlined(rib, LineOf(rib), 5)));
    }
    doc.Add(PathEl(SoftStar(100, 100, 92, 80, 16), Outlined(doc.Radial(c.Light(0.4), c), LineOf(c), 6)));
    doc.Add(Circle(100, 100, 64, Outlined(doc.Radial(c.Light(0.55), c.Light(0.1), 0.4, 0.35, 0.8), LineOf(c), 5)));
    doc.Add(Digits(std::to_string(place), 100, 102, 92, Outlined(palette::white, c.Dark(0.6), 12)));
    doc.Add(PathEl(Path().M(56, 80).Q(66, 50, 98, 42).Str(), Line(palette::white, 8, 0.5)));
    out.Add(fmt::format("sprite_place_{}", place), doc, 200, 240);
}

// The flag chooses only between tick and cross; the colour comes separately, so callers must pass
// a matching pair.
void Mark(Catalogue& out, const std::string& name, const Colour& c, bool right)
{
    SvgDocument doc(160, 160);
    doc.Add(Circle(80, 86, 72, Fill(palette::ink, 0.22)));
    doc.Add(Circle(80, 80, 70, Outlined(palette::white, LineOf(c), 4)));
    doc.Add(Circle(80, 80, 60, Fill(doc.Radial(c.Light(0.35), c, 0.4, 0.35, 0.75))));
    symbol::Ink ink{palette::white, c.Dark(0.4), 0};
    doc.Add(right ? symbol::Check(80, 82, 96, ink) : symbol::Cross(80, 80, 96, ink));
    out.Add(name, doc, 160, 160);
}

// A glowing ring that lies on the board around the pawn whose turn it is
// (the printed board's game, where no camera flies to the pawn).
void PawnRing(Catalogue& out)
{
    SvgDocument doc(256, 256);
    const Colour& c = palette::bonus;
    doc.Add(Circle(128, 128, 118, Fill(doc.Radial(c.Light(0.5), c, 0.5, 0.5, 0.5), 0.35)));
    // Three strokes share radius 98. Widths 26 and 18 leave a dark edge of 4 units on either side
    // of the lighter band, and the thin white line runs along its middle.
    doc.Add(Circle(128, 128, 98, Line(c.Dark(0.35), 26)));
    doc.Add(Circle(128, 128, 98, Line(c.Light(0.2), 18)));
    doc.Add(Circle(128, 128, 98, Line(palette::white, 5, 0.6)));
    for (int k = 0; k < 4; ++k) {
        const Pt p = Polar(128, 128, 98, k * 90.0 + 45);
        doc.Add(symbol::Star(p.x, p.y, 22, {palette::white, c.Dark(0.35), 0}));
    }
    out.Add("sprite_pawn_ring", doc, 256, 256);
}

} // namespace

// Adds the whole board set, with course pictures first. The math row, for instance, yields a tile,
// a header and a selector, all ending in its name.
void AddBoard(Catalogue& out)
{
    for (const Course& k : kCourses) {
        Tile(out, fmt::format("sprite_tile_{}", k.name), k.colour, k.number);
        Header(out, k);
        // French tiles use the language selector, so there is no French one.
        if (k.number != 3) Selector(out, fmt::format("sprite_selector_{}", k.name), k.colour, k.number);
    }
    Tile(out, "sprite_tile_bonus", palette::bonus, -1);
    Selector(out, "sprite_selector_bonus", palette::bonus, -1);
    Wheel(out);
    Pointer(out);
    // Player colours count from 0 but pawn names from 1, so sprite_pawn_1 wears player[0].
    for (int n = 0; n < 4; ++n) Pawn(out, n + 1, palette::player[n]);
    PawnRing(out);
    for (int p = 1; p <= 4; ++p) Place(out, p);
    Mark(out, "sprite_answer_right", palette::good, true);
    Mark(out, "sprite_answer_wrong", palette::bad, false);
}

} // namespace art
