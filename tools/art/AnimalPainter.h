#pragma once
// The animal friends of the youngest grades: each a cuddly face on a little shirt.
#include "tools/art/AvatarSpec.h"
#include "tools/art/SvgDocument.h"

namespace art {

class AnimalPainter {
public:
    // Draws inside the badge clip that the avatar painter has opened.
    static void Paint(SvgDocument& doc, const AvatarSpec& spec);
};

} // namespace art
