#pragma once
// Clips the drawing and the raycasts of the object's children to its rect
// (the viewport of a scroll view).
#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {};

} // namespace engine
