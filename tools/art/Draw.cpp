/*
 * Turns shapes, styles and point lists into SVG text. A Style becomes attributes through Attrs,
 * which the shape functions append to their own geometry, while Path gathers the commands that
 * PathEl wraps in an element. The smooth curves and stars are built on Path and return only the
 * path data, so they still need PathEl. Nothing here keeps state between calls; the order in which
 * a caller adds the strings decides what covers what.
 */
#include "tools/art/Draw.h"

#include <cmath>
#include <fmt/format.h>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;

// The fill is written even when it is "none", because SVG fills a shape with black when the
// attribute is absent. A stroke needs both a colour and a width above zero. The opacity covers
// fill and stroke together, and extra is appended as it stands, so it must already be valid
// attribute text.
std::string Attrs(const Style& s)
{
    std::string a = fmt::format("fill=\"{}\"", s.fill);
    if (s.stroke != "none" && s.width > 0)
        a += fmt::format(" stroke=\"{}\" stroke-width=\"{:.2f}\" stroke-linejoin=\"round\" stroke-linecap=\"round\"",
                         s.stroke, s.width);
    if (s.opacity < 1) a += fmt::format(" opacity=\"{:.3f}\"", s.opacity);
    if (!s.extra.empty()) a += " " + s.extra;
    return a;
}

// Two fixed decimals keep the output stable and compact; differences below 0.01 are rounded away.
std::string N(double v) { return fmt::format("{:.2f}", v); }
} // namespace

Style Fill(const std::string& paint, double opacity) { return {paint, "none", 0, opacity, {}}; }
Style Fill(const Colour& colour, double opacity) { return Fill(colour.Str(), opacity); }
Style Outlined(const std::string& paint, const Colour& line, double width) { return {paint, line.Str(), width, 1, {}}; }
Style Outlined(const Colour& fill, const Colour& line, double width) { return Outlined(fill.Str(), line, width); }
Style Line(const Colour& colour, double width, double opacity) { return {"none", colour.Str(), width, opacity, {}}; }

std::string Circle(double cx, double cy, double r, const Style& style)
{
    return fmt::format("<circle cx=\"{}\" cy=\"{}\" r=\"{}\" {}/>", N(cx), N(cy), N(r), Attrs(style));
}

std::string Ellipse(double cx, double cy, double rx, double ry, const Style& style)
{
    return fmt::format("<ellipse cx=\"{}\" cy=\"{}\" rx=\"{}\" ry=\"{}\" {}/>", N(cx), N(cy), N(rx), N(ry),
                       Attrs(style));
}

std::string Rect(double x, double y, double w, double h, double radius, const Style& style)
{
    return fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" rx=\"{}\" {}/>", N(x), N(y), N(w), N(h),
                       N(radius), Attrs(style));
}

std::string PathEl(const std::string& d, const Style& style)
{
    return fmt::format("<path d=\"{}\" {}/>", d, Attrs(style));
}

std::string Group(const std::string& attributes, const std::string& content)
{
    return "<g " + attributes + ">" + content + "</g>";
}

std::string Rotated(double degrees, double cx, double cy, const std::string& content)
{
    return Group(fmt::format("transform=\"rotate({} {} {})\"", N(degrees), N(cx), N(cy)), content);
}

// The text is inserted without escaping, so a character such as an ampersand must arrive as an XML
// entity. At size 80 the baseline lies 28 below y. Painting the stroke first keeps an outline from
// eating into the glyph.
std::string Digits(const std::string& text, double x, double y, double size, const Style& style)
{
    // Quicksand's digits are about 0.7 em tall; shift the baseline so (x, y) is the glyph middle.
    return fmt::format("<text x=\"{}\" y=\"{}\" font-family=\"Quicksand\" font-weight=\"bold\" font-size=\"{}\" "
                       "text-anchor=\"middle\" paint-order=\"stroke\" {}>{}</text>",
                       N(x), N(y + size * 0.35), N(size), Attrs(style), text);
}

// Each command ends with a space so that the next can follow directly. The calls return the path
// itself for chaining; Str then gives a reference into it, so with a temporary Path use or copy
// the text within the same statement.
Path& Path::M(double x, double y) { d_ += fmt::format("M{} {} ", N(x), N(y)); return *this; }
Path& Path::L(double x, double y) { d_ += fmt::format("L{} {} ", N(x), N(y)); return *this; }
Path& Path::Q(double cx, double cy, double x, double y)
{
    d_ += fmt::format("Q{} {} {} {} ", N(cx), N(cy), N(x), N(y));
    return *this;
}
Path& Path::C(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    d_ += fmt::format("C{} {} {} {} {} {} ", N(c1x), N(c1y), N(c2x), N(c2y), N(x), N(y));
    return *this;
}
Path& Path::A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y)
{
    d_ += fmt::format("A{} {} {} {} {} {} {} ", N(rx), N(ry), N(rotation), large ? 1 : 0, sweep ? 1 : 0, N(x), N(y));
    return *this;
}
Path& Path::Z() { d_ += "Z "; return *this; }

namespace {
// Gives one cubic segment per pair of neighbouring points, and the curve passes through each
// point. Fewer than two points give an empty string.
std::string CatmullRom(const std::vector<Pt>& p, bool closed)
{
    const std::size_t n = p.size();
    if (n < 2) return {};
    // A closed curve wraps round: with 8 points, index -1 becomes 7 and 8 becomes 0. The extra + n
    // is needed because % keeps the sign of a negative index. An open curve repeats its end point
    // instead.
    auto at = [&](long i) -> const Pt& {
        if (closed) return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        if (i < 0) return p.front();
        if (i >= static_cast<long>(n)) return p.back();
        return p[static_cast<std::size_t>(i)];
    };
    Path path;
    path.M(p[0].x, p[0].y);
    const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segments; ++i) {
        const Pt& p0 = at(i - 1);
        const Pt& p1 = at(i);
        const Pt& p2 = at(i + 1);
        const Pt& p3 = at(i + 2);
        // The control points lie a sixth of the distance between the outer neighbours away, so
        // segments meet with the same direction. With x values 0, 60 and 120 for p0, p1 and p2,
        // the first control point is at 60 + 120 / 6 = 80.
        path.C(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
               p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) path.Z();
    return path.Str();
}
} // namespace

std::string SmoothClosed(const std::vector<Pt>& points) { return CatmullRom(points, true); }
std::string SmoothOpen(const std::vector<Pt>& points) { return CatmullRom(points, false); }

std::string StarPath(double cx, double cy, double outer, double inner, int points, double rotationDeg)
{
    Path path;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between tip and valley. Five points give steps of 36 degrees, so from
        // -90 the first valley is at -54. Angles here start at the right, and -90 is up because y
        // grows downwards.
        double a = (rotationDeg + i * 180.0 / points) * kPi / 180.0;
        double r = i % 2 == 0 ? outer : inner;
        if (i == 0) path.M(cx + r * std::cos(a), cy + r * std::sin(a));
        else path.L(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return path.Z().Str();
}

std::string SoftStar(double cx, double cy, double outer, double inner, int points, double rotationDeg)
{
    // Tips are kept sharp enough to read as a star; valleys get a gentle round.
    Path path;
    const double step = 180.0 / points;
    for (int i = 0; i < points; ++i) {
        double tip = (rotationDeg + 2 * i * step) * kPi / 180.0;
        double valley = (rotationDeg + (2 * i + 1) * step) * kPi / 180.0;
        double next = (rotationDeg + (2 * i + 2) * step) * kPi / 180.0;
        Pt t{cx + outer * std::cos(tip), cy + outer * std::sin(tip)};
        Pt v{cx + inner * std::cos(valley), cy + inner * std::sin(valley)};
        Pt t2{cx + outer * std::cos(next), cy + outer * std::sin(next)};
        if (i == 0) path.M(t.x, t.y);
        // The straight sides stop 18 percent of the way from valley to tip, and a curve with the
        // valley as its control point joins them. The last side ends on the first tip again.
        Pt a{v.x + (t.x - v.x) * 0.18, v.y + (t.y - v.y) * 0.18};
        Pt b{v.x + (t2.x - v.x) * 0.18, v.y + (t2.y - v.y) * 0.18};
        path.L(a.x, a.y).Q(v.x, v.y, b.x, b.y).L(t2.x, t2.y);
    }
    return path.Z().Str();
}

// Runs clockwise from the top left, with a quarter arc at each corner. Keep r at or below half the
// shorter side, or the straight edges run backwards.
std::string RoundedRectPath(double x, double y, double w, double h, double r)
{
    Path p;
    p.M(x + r, y).L(x + w - r, y).A(r, r, 0, false, true, x + w, y + r).L(x + w, y + h - r)
        .A(r, r, 0, false, true, x + w - r, y + h).L(x + r, y + h).A(r, r, 0, false, true, x, y + h - r)
        .L(x, y + r).A(r, r, 0, false, true, x + r, y).Z();
    return p.Str();
}

// Subtracting 90 puts zero at the top: 0 gives (cx, cy - r) and 90 gives (cx + r, cy). The star
// functions take their rotation without this shift, so their -90 equals 0 here.
Pt Polar(double cx, double cy, double r, double clockwiseFromTopDeg)
{
    double a = (clockwiseFromTopDeg - 90.0) * kPi / 180.0;
    return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

} // namespace art
