/*
 * Collects an SVG picture as two growing strings, definitions and body, and joins them at the end.
 * Methods that make a gradient, clip or filter append it to the definitions under a new id and
 * return a url reference, which the caller puts into an element or group added to the body. A
 * definition that is never referenced stays in the output but draws nothing. References hold only
 * within the document that made them, since each one counts its own ids.
 */
#include "tools/art/SvgDocument.h"

#include <fmt/format.h>

namespace art {

// One counter serves all prefixes, so ids stay unique across kinds: lg1, then rg2, then clip3.
std::string SvgDocument::NextId(const char* prefix) { return fmt::format("{}{}", prefix, ++ids_); }

std::string SvgDocument::Vertical(const Colour& top, const Colour& bottom)
{
    return Linear({{0, top}, {1, bottom}}, 0, 0, 0, 1);
}

std::string SvgDocument::Linear(const std::vector<std::pair<double, Colour>>& stops, double x1, double y1, double x2,
                                double y2)
{
    std::string id = NextId("lg");
    defs_ += fmt::format("<linearGradient id=\"{}\" x1=\"{}\" y1=\"{}\" x2=\"{}\" y2=\"{}\">", id, x1, y1, x2, y2);
    // Stops are written in the order given. SVG expects offsets that do not decrease, so callers
    // must pass them sorted.
    for (const auto& [offset, colour] : stops)
        defs_ += fmt::format("<stop offset=\"{:.3f}\" stop-color=\"{}\"/>", offset, colour.Str());
    defs_ += "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string SvgDocument::Radial(const Colour& inner, const Colour& outer, double cx, double cy, double r)
{
    std::string id = NextId("rg");
    defs_ += fmt::format("<radialGradient id=\"{}\" cx=\"{}\" cy=\"{}\" r=\"{}\"><stop offset=\"0\" stop-color=\"{}\"/>"
                         "<stop offset=\"1\" stop-color=\"{}\"/></radialGradient>\n",
                         id, cx, cy, r, inner.Str(), outer.Str());
    return "url(#" + id + ")";
}

std::string SvgDocument::Clip(const std::string& elements)
{
    std::string id = NextId("clip");
    // The elements are inserted as they are, so they must already be well-formed SVG.
    defs_ += fmt::format("<clipPath id=\"{}\">{}</clipPath>\n", id, elements);
    return "url(#" + id + ")";
}

std::string SvgDocument::Shadow(double dy, double blur, double opacity)
{
    std::string id = NextId("sh");
    // Blurs the shape's alpha, moves it by dy, scales its opacity, then lays the original on top.
    // The empty merge node takes the previous step's result, so the order of steps matters. The
    // region leaves 20% above and 30% below, giving a downward shadow more room.
    defs_ += fmt::format("<filter id=\"{}\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"150%\">"
                         "<feGaussianBlur in=\"SourceAlpha\" stdDeviation=\"{}\"/>"
                         "<feOffset dy=\"{}\" result=\"o\"/>"
                         "<feComponentTransfer><feFuncA type=\"linear\" slope=\"{}\"/></feComponentTransfer>"
                         "<feMerge><feMergeNode/><feMergeNode in=\"SourceGraphic\"/></feMerge></filter>\n",
                         id, blur, dy, opacity);
    return "url(#" + id + ")";
}

std::string SvgDocument::Blur(double amount)
{
    std::string id = NextId("bl");
    // The region extends half the shape's size on every side so that the spread of the blur is not
    // cut off.
    defs_ += fmt::format("<filter id=\"{}\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">"
                         "<feGaussianBlur stdDeviation=\"{}\"/></filter>\n",
                         id, amount);
    return "url(#" + id + ")";
}

std::string SvgDocument::Greyscale(double saturation)
{
    std::string id = NextId("gr");
    // A saturation of 1 leaves colours unchanged and 0 gives pure grey; the medals use 0.08.
    defs_ += fmt::format("<filter id=\"{}\"><feColorMatrix type=\"saturate\" values=\"{}\"/></filter>\n", id, saturation);
    return "url(#" + id + ")";
}

std::string SvgDocument::Text() const
{
    // Width and height are used twice so that one drawing unit equals one pixel at natural size.
    // The document is not changed, so the text can be taken more than once.
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
                       "<defs>\n{2}</defs>\n{3}</svg>\n",
                       width_, height_, defs_, body_);
}

} // namespace art
