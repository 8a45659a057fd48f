#pragma once
// Size of the window (or offscreen target) in pixels and its safe area.
#include "engine/core/RectF.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // Part of the screen not covered by notches or rounded corners; the whole
    // screen unless the backend, a setting or a test says otherwise.
    static RectF safeArea();
    static void SetSize(int width, int height);
    // A fixed rectangle in pixels; an empty one means the whole screen again.
    static void SetSafeArea(const RectF& area);
    // Margins in pixels kept clear at the left, top, right and bottom edges; the
    // safe area follows the window when it is resized. All zero: the whole screen.
    static void SetSafeAreaInsets(float left, float top, float right, float bottom);
};

} // namespace engine
