#pragma once
// Builds the text of one SVG picture: definitions (gradients, clips, filters) and body.
#include <string>
#include <utility>
#include <vector>

#include "tools/art/Colour.h"

namespace art {

class SvgDocument {
public:
    SvgDocument(double width, double height) : width_(width), height_(height) {}

    double Width() const { return width_; }
    double Height() const { return height_; }

    // Vertical gradient from top to bottom; returns the paint reference.
    std::string Vertical(const Colour& top, const Colour& bottom);
    // Linear gradient along (x1,y1)->(x2,y2) in object-bounding-box units.
    std::string Linear(const std::vector<std::pair<double, Colour>>& stops, double x1, double y1, double x2,
                       double y2);
    // Radial gradient with its centre at (cx,cy) in object-bounding-box units.
    std::string Radial(const Colour& inner, const Colour& outer, double cx = 0.5, double cy = 0.4, double r = 0.65);
    // A clip path made of the given element(s); returns "url(#id)".
    std::string Clip(const std::string& elements);
    // A soft blurred drop shadow filter; returns "url(#id)".
    std::string Shadow(double dy, double blur, double opacity);
    std::string Blur(double amount);
    // Drains the colour (keeping a hint of it) for locked, not-yet-earned looks.
    std::string Greyscale(double saturation);

    void Add(const std::string& element) { body_ += element; body_ += '\n'; }
    void Begin(const std::string& attributes) { Add("<g " + attributes + ">"); }
    void End() { Add("</g>"); }

    std::string Text() const;

private:
    std::string NextId(const char* prefix);

    double width_, height_;
    int ids_ = 0;
    std::string defs_, body_;
};

} // namespace art
