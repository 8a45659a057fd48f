#pragma once
// Draws one avatar (a child, a parent or an animal friend) as a round 256-unit badge.
#include "tools/art/AvatarLook.h"
#include "tools/art/SvgDocument.h"

namespace art {

class AvatarPainter {
public:
    static SvgDocument Paint(const AvatarLook& look);
};

} // namespace art
