#include "tools/art/Badge.h"

#include "tools/art/Draw.h"

namespace art {

std::string BadgeBackground(SvgDocument& doc, const Colour& colour)
{
    doc.Add(Circle(128, 128, 122, Fill(doc.Radial(colour.Light(0.55), colour, 0.5, 0.35, 0.75))));
    // A few soft bubbles give the disc a playful texture without pulling focus.
    doc.Add(Circle(60, 70, 22, Fill("#ffffff", 0.18)));
    doc.Add(Circle(200, 60, 12, Fill("#ffffff", 0.18)));
    doc.Add(Circle(214, 150, 7, Fill("#ffffff", 0.18)));
    return doc.Clip(Circle(128, 128, 119, Fill("#000")));
}

void BadgeRing(SvgDocument& doc, const Colour& colour)
{
    doc.Add(Circle(128, 128, 119.5, Line(Colour::Hex(0xffffff), 7)));
    doc.Add(Circle(128, 128, 123.5, Line(colour.Dark(0.45), 3.5)));
}

} // namespace art
