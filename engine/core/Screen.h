#pragma once
// Size of the window (or offscreen target) in pixels and its safe area.
#include "engine/core/RectF.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Part of the screen not covered by notches or rounded corners; the whole
    // screen unless the backend says otherwise.
    static RectF safeArea();
    static void SetSize(int width, int height);
    static void SetSafeArea(const RectF& area);
};

} // namespace engine
