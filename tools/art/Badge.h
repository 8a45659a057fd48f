#pragma once
// The round frame shared by avatars and the empty-avatar placeholder.
#include <string>

#include "tools/art/Colour.h"
#include "tools/art/SvgDocument.h"

namespace art {

// Draws the coloured disc and returns the clip that keeps the character inside it.
std::string BadgeBackground(SvgDocument& doc, const Colour& colour);
// Draws the white rim and its darker edge over everything.
void BadgeRing(SvgDocument& doc, const Colour& colour);

} // namespace art
