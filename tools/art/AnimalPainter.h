#pragma once
// The animal friends of the youngest grades: each a cuddly face on a little shirt.
#include "tools/art/AvatarLook.h"
#include "tools/art/SvgDocument.h"

namespace art {

class AnimalPainter {
public:
    // Draws inside the badge clip that the avatar painter has opened.
    static void Paint(SvgDocument& doc, const AvatarLook& look);
};

} // namespace art
