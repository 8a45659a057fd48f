/*
 * Builds small pictograms as strings of SVG elements and keeps no state between calls. Closed
 * shapes get their style from Paint, open lines go through Stroke, and Course picks one pictogram
 * by number. Elements are painted in the order they are appended, so a symbol starts with what
 * lies behind and ends with the details on top. Positions are fractions of size around (cx, cy)
 * with y growing downwards, while ink.width is used as given and doesn't scale with size.
 */
#include "tools/art/Symbols.h"

#include <fmt/format.h>

#include "tools/art/Draw.h"

namespace art::symbol {

namespace {

Style Paint(const Ink& ink)
{
    return ink.width > 0 ? Outlined(ink.fg, ink.line, ink.width) : Fill(ink.fg);
}

// A thick rounded stroke drawn with its outline first, so it reads as one solid shape.
std::string Stroke(const std::string& d, double w, const Ink& ink)
{
    std::string out;
    // Half of the extra 2 * width sticks out on each side: with w = 11 and width = 2 the lower
    // stroke is 15 wide and shows 2 along either edge of the upper one.
    if (ink.width > 0) out += PathEl(d, Line(ink.line, w + 2 * ink.width));
    out += PathEl(d, Line(ink.fg, w));
    return out;
}

} // namespace

std::string Maths(double cx, double cy, double size, const Ink& ink)
{
    const double q = size / 4, arm = size * 0.15, w = size * 0.11;
    const double lx = cx - q, rx = cx + q, ty = cy - q, by = cy + q;
    std::string d = Path().M(lx - arm, ty).L(lx + arm, ty).M(lx, ty - arm).L(lx, ty + arm).Str();  // +
    d += Path().M(rx - arm, ty).L(rx + arm, ty).Str();                                           // -
    // A diagonal arm is sqrt(2) times longer than its offset, so the offset is cut to 0.8: at size
    // 100 that gives 12 * 1.41 = 17, close to the straight arms of 15.
    const double k = arm * 0.8;
    d += Path().M(lx - k, by - k).L(lx + k, by + k).M(lx + k, by - k).L(lx - k, by + k).Str();    // x
    d += Path().M(rx - arm, by).L(rx + arm, by).Str();                                           // :
    // Each piece of d starts with M, so the joined text is one valid path and a single outline
    // pass lies under all the bars.
    std::string out = Stroke(d, w, ink);
    for (double dy : {-arm * 0.95, arm * 0.95}) out += Circle(rx, by + dy, w * 0.62, Paint(ink));
    return out;
}

std::string Book(double cx, double cy, double size, const Ink& ink)
{
    const double w = size * 0.46, h = size * 0.32, sag = size * 0.08;
    std::string out;
    for (int side : {-1, 1}) {
        Path p;
        p.M(cx, cy - h + sag).Q(cx + side * w * 0.5, cy - h - sag, cx + side * w, cy - h)
            .L(cx + side * w, cy + h).Q(cx + side * w * 0.5, cy + h - sag * 1.6, cx, cy + h + sag * 0.6).Z();
        out += PathEl(p.Str(), Paint(ink));
        // Lines of text on each page.
        for (int k = 0; k < 3; ++k) {
            double y = cy - h * 0.45 + k * h * 0.45;
            out += PathEl(Path().M(cx + side * w * 0.22, y).Q(cx + side * w * 0.5, y - sag * 0.6, cx + side * w * 0.8, y - sag * 0.2).Str(),
                          Line(ink.line, size * 0.04, 0.45));
        }
    }
    // Comes last to cover the seam where both pages meet. It uses ink.line even when ink.width is
    // 0, so that colour matters for a book without outline too.
    out += PathEl(Path().M(cx, cy - h + sag).L(cx, cy + h + sag * 0.6).Str(), Line(ink.line, size * 0.045));
    return out;
}

std::string Globe(double cx, double cy, double size, const Ink& ink, const Colour& land)
{
    // A desk globe: the ball with continents and a grid, on a curved stand.
    const double r = size * 0.34, gy = cy - size * 0.07;
    std::string out;
    // The arm of the stand goes first so that the ball covers its inner part. Without an outline
    // it takes fg, like the foot below.
    out += PathEl(Path().M(cx - r * 1.05, gy + r * 0.55).A(r * 1.22, r * 1.22, 0, false, false, cx + r * 0.75, gy + r * 1.0).Str(),
                  Line(ink.width > 0 ? ink.line : ink.fg, size * 0.07));
    out += Rect(cx - size * 0.04, gy + r * 1.05, size * 0.08, size * 0.1, size * 0.02, Fill(ink.fg));
    out += Rect(cx - size * 0.2, gy + r * 1.05 + size * 0.08, size * 0.4, size * 0.08, size * 0.04, Fill(ink.fg));
    out += Circle(cx, gy, r, Paint(ink));
    // Nothing here clips the land to the ball, so the points are kept within about 0.83 r of its
    // centre.
    out += PathEl(SmoothClosed({{cx - r * 0.62, gy - r * 0.5}, {cx - r * 0.1, gy - r * 0.8}, {cx + r * 0.12, gy - r * 0.42},
                                {cx - r * 0.18, gy - r * 0.02}, {cx - r * 0.3, gy + r * 0.45}, {cx - r * 0.72, gy + r * 0.12}}),
                  Fill(land));
    out += PathEl(SmoothClosed({{cx + r * 0.3, gy + r * 0.02}, {cx + r * 0.74, gy - r * 0.2}, {cx + r * 0.76, gy + r * 0.32},
                                {cx + r * 0.36, gy + r * 0.74}, {cx + r * 0.12, gy + r * 0.42}}),
                  Fill(land));
    out += Circle(cx + r * 0.48, gy - r * 0.58, r * 0.11, Fill(land));
    const Style grid = Line(land, size * 0.025, 0.55);
    out += Ellipse(cx, gy, r * 0.45, r, grid);
    out += PathEl(Path().M(cx - r, gy).L(cx + r, gy).Str(), grid);
    out += Circle(cx, gy, r, Line(land, size * 0.035, 0.8));
    return out;
}

std::string Bubble(double cx, double cy, double size, const Ink& ink)
{
    const double w = size * 0.46, h = size * 0.34, y0 = cy - size * 0.06;
    Path p;
    // One clockwise outline from the top left. A corner curve spans 0.6 h both ways, which is why
    // the straight sides stop at 0.4 h. The bottom edge runs right to left and dips by 0.2 size
    // for the tail, clear of the left corner.
    p.M(cx - w + h * 0.6, y0 - h).L(cx + w - h * 0.6, y0 - h).Q(cx + w, y0 - h, cx + w, y0 - h * 0.4).L(cx + w, y0 + h * 0.4)
        .Q(cx + w, y0 + h, cx + w - h * 0.6, y0 + h).L(cx - w * 0.1, y0 + h).L(cx - w * 0.5, y0 + h + size * 0.2)
        .L(cx - w * 0.45, y0 + h).L(cx - w + h * 0.6, y0 + h).Q(cx - w, y0 + h, cx - w, y0 + h * 0.4).L(cx - w, y0 - h * 0.4)
        .Q(cx - w, y0 - h, cx - w + h * 0.6, y0 - h).Z();
    std::string out = PathEl(p.Str(), Paint(ink));
    const double sw = w * 0.42, sh = h * 1.0;
    // The stripe colours are fixed and don't follow ink. The stripes span -1.5 sw to 1.5 sw, and
    // the frame drawn over them has the same total width and corner radius.
    out += Rect(cx - sw * 1.5, y0 - sh * 0.5, sw, sh, sw * 0.25, Fill(Colour::Hex(0x2f5fd0)));
    out += Rect(cx + sw * 0.5, y0 - sh * 0.5, sw, sh, sw * 0.25, Fill(Colour::Hex(0xe63b3b)));
    out += Rect(cx - sw * 0.5, y0 - sh * 0.5, sw, sh, 0, Fill(Colour::Hex(0xffffff)));
    out += Rect(cx - sw * 1.5, y0 - sh * 0.5, sw * 3, sh, sw * 0.25, Line(ink.line, size * 0.025, 0.6));
    return out;
}

std::string Star(double cx, double cy, double size, const Ink& ink)
{
    // A star with one point up reaches 0.5 size above its centre but only about 0.4 below (0.5 *
    // cos 36), so moving it down by 0.04 evens out the margins.
    return PathEl(SoftStar(cx, cy + size * 0.04, size * 0.5, size * 0.24, 5), Paint(ink));
}

std::string Trophy(double cx, double cy, double size, const Ink& ink)
{
    const double s = size;
    std::string out;
    // Handles behind the cup.
    for (int side : {-1, 1}) {
        std::string d = Path().M(cx + side * s * 0.26, cy - s * 0.3).Q(cx + side * s * 0.48, cy - s * 0.32, cx + side * s * 0.42, cy - s * 0.12)
                            .Q(cx + side * s * 0.36, cy + s * 0.02, cx + side * s * 0.18, cy + s * 0.04).Str();
        out += Stroke(d, s * 0.07, ink);
    }
    Path cup;
    cup.M(cx - s * 0.3, cy - s * 0.38).L(cx + s * 0.3, cy - s * 0.38).Q(cx + s * 0.3, cy + s * 0.1, cx, cy + s * 0.12)
        .Q(cx - s * 0.3, cy + s * 0.1, cx - s * 0.3, cy - s * 0.38).Z();
    out += PathEl(cup.Str(), Paint(ink));
    // The parts overlap so that no gap shows: the cup ends at 0.12 and the stem starts at 0.1, the
    // stem ends at 0.26 and the foot starts at 0.25.
    out += Rect(cx - s * 0.06, cy + s * 0.1, s * 0.12, s * 0.16, 2, Paint(ink));
    out += Rect(cx - s * 0.22, cy + s * 0.25, s * 0.44, s * 0.14, s * 0.05, Paint(ink));
    out += PathEl(SoftStar(cx, cy - s * 0.15, s * 0.13, s * 0.06, 5), Fill(ink.line, 0.35));
    return out;
}

std::string Die(double cx, double cy, double size, const Ink& ink, const Colour& pips)
{
    const double h = size * 0.4;
    std::string out = Rect(cx - h, cy - h, 2 * h, 2 * h, h * 0.32, Paint(ink));
    const double o = h * 0.5, r = h * 0.15;
    const double spots[5][2] = {{-o, -o}, {o, -o}, {0, 0}, {-o, o}, {o, o}};
    for (const auto& p : spots) out += Circle(cx + p[0], cy + p[1], r, Fill(pips));
    return out;
}

std::string Calendar(double cx, double cy, double size, const Ink& ink, const Colour& top)
{
    const double w = size * 0.42, h = size * 0.4;
    std::string out = Rect(cx - w, cy - h, 2 * w, 2 * h, size * 0.08, Paint(ink));
    // The band repeats the page's 0.08 corner radius at the top so it doesn't stick out there; its
    // lower edge is straight.
    out += PathEl(Path().M(cx - w, cy - h * 0.45).L(cx - w, cy - h + size * 0.08).Q(cx - w, cy - h, cx - w + size * 0.08, cy - h)
                      .L(cx + w - size * 0.08, cy - h).Q(cx + w, cy - h, cx + w, cy - h + size * 0.08).L(cx + w, cy - h * 0.45).Z().Str(),
                  ink.width > 0 ? Outlined(top, ink.line, ink.width) : Fill(top));
    for (int side : {-1, 1}) out += Stroke(Path().M(cx + side * w * 0.5, cy - h - size * 0.06).L(cx + side * w * 0.5, cy - h + size * 0.08).Str(), size * 0.07, ink);
    // Days on the page, one of them ticked off.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const double x = cx + (col - 1) * w * 0.55, y = cy + h * 0.08 + row * h * 0.45;
            if (row == 1 && col == 2) out += Circle(x, y, size * 0.07, Fill(top));
            else out += Circle(x, y, size * 0.045, Fill(top, 0.45));
        }
    return out;
}

std::string Padlock(double cx, double cy, double size, const Ink& ink)
{
    // The arc's radius is half the distance between the legs, which makes it an exact half circle,
    // and the sweep flag bends it upwards. The legs end at cy, 0.06 below the top of the body that
    // is painted over them.
    std::string out = Stroke(Path().M(cx - size * 0.22, cy).L(cx - size * 0.22, cy - size * 0.14)
                                 .A(size * 0.22, size * 0.22, 0, false, true, cx + size * 0.22, cy - size * 0.14)
                                 .L(cx + size * 0.22, cy).Str(),
                             size * 0.1, ink);
    out += Rect(cx - size * 0.36, cy - size * 0.06, size * 0.72, size * 0.5, size * 0.1, Paint(ink));
    out += Circle(cx, cy + size * 0.14, size * 0.07, Fill(ink.line));
    out += Rect(cx - size * 0.03, cy + size * 0.16, size * 0.06, size * 0.13, size * 0.03, Fill(ink.line));
    return out;
}

std::string Check(double cx, double cy, double size, const Ink& ink)
{
    return Stroke(Path().M(cx - size * 0.32, cy + size * 0.02).L(cx - size * 0.08, cy + size * 0.26).L(cx + size * 0.34, cy - size * 0.24).Str(),
                  size * 0.16, ink);
}

std::string Cross(double cx, double cy, double size, const Ink& ink)
{
    const double k = size * 0.27;
    // Both bars share one path; as two strokes, the second outline would cut across the first bar.
    return Stroke(Path().M(cx - k, cy - k).L(cx + k, cy + k).M(cx + k, cy - k).L(cx - k, cy + k).Str(), size * 0.16, ink);
}

std::string Course(int course, double cx, double cy, double size, const Ink& ink, const Colour& land)
{
    switch (course) {
    case 0: return Maths(cx, cy, size, ink);
    case 1: return Book(cx, cy, size, ink);
    case 2: return Globe(cx, cy, size, ink, land);
    // Takes 3 and also any number outside 0 to 3, so an unknown course still yields a picture.
    default: return Bubble(cx, cy, size, ink);
    }
}

} // namespace art::symbol
