#pragma once
// Element helpers shared by every picture family: styled shapes and path building.
#include <string>
#include <vector>

#include "tools/art/Colour.h"

namespace art {

struct Pt {
    double x = 0, y = 0;
};

// How a shape is painted. Strokes always use round joins and caps: nothing sharp.
struct Style {
    std::string fill = "none";
    std::string stroke = "none";
    double width = 0;
    double opacity = 1;
    std::string extra;
};

Style Fill(const std::string& paint, double opacity = 1);
Style Fill(const Colour& colour, double opacity = 1);
Style Outlined(const std::string& paint, const Colour& line, double width);
Style Outlined(const Colour& fill, const Colour& line, double width);
Style Line(const Colour& colour, double width, double opacity = 1);

std::string Circle(double cx, double cy, double r, const Style& style);
std::string Ellipse(double cx, double cy, double rx, double ry, const Style& style);
std::string Rect(double x, double y, double w, double h, double radius, const Style& style);
std::string PathEl(const std::string& d, const Style& style);
std::string Group(const std::string& attributes, const std::string& content);
std::string Rotated(double degrees, double cx, double cy, const std::string& content);
// Bold rounded digits or symbols, centred on (x, y) in the middle of the glyph height.
std::string Digits(const std::string& text, double x, double y, double size, const Style& style);

class Path {
public:
    Path& M(double x, double y);
    Path& L(double x, double y);
    Path& Q(double cx, double cy, double x, double y);
    Path& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
    Path& Z();
    const std::string& Str() const { return d_; }

private:
    std::string d_;
};

// Smooth closed curve through the points (Catmull-Rom turned into cubic Beziers).
std::string SmoothClosed(const std::vector<Pt>& points);
// Smooth open curve through the points.
std::string SmoothOpen(const std::vector<Pt>& points);
// Star with rounded feel: `points` tips between radii outer and inner.
std::string StarPath(double cx, double cy, double outer, double inner, int points, double rotationDeg = -90);
// Rounded-corner star (smooth through tips and valleys).
std::string SoftStar(double cx, double cy, double outer, double inner, int points, double rotationDeg = -90);
std::string RoundedRectPath(double x, double y, double w, double h, double r);
// Point on a circle; angle in degrees clockwise from the top.
Pt Polar(double cx, double cy, double r, double clockwiseFromTopDeg);

} // namespace art
