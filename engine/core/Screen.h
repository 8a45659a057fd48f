#pragma once
// Size of the screen in pixels and its safe area. The screen is the part of
// the window the game draws in (Letterbox): the whole window unless it is too
// narrow for the landscape screens. Everything the game lays out, projects or
// hit-tests uses screen pixels, origin at the drawn area's top-left corner.
#include <glm/vec2.hpp>

#include "engine/core/RectF.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    // The window (or offscreen target) itself.
    static int windowWidth();
    static int windowHeight();
    // Where the screen lies in the window, in window pixels.
    static RectF drawnArea();
    static bool letterboxed();
    // Window pixels to screen pixels and back (a point in a bar lies outside the screen).
    static glm::vec2 FromWindow(glm::vec2 window);
    static glm::vec2 ToWindow(glm::vec2 screen);
    // Part of the screen not covered by notches or rounded corners; the whole
    // screen unless the backend, a setting or a test says otherwise.
    static RectF safeArea();
    // The window's size in pixels.
    static void SetSize(int width, int height);
    // A fixed rectangle in window pixels; an empty one means the whole screen again.
    static void SetSafeArea(const RectF& area);
    // Margins in pixels kept clear at the window's left, top, right and bottom
    // edges; the safe area follows the window when it is resized. All zero: the whole screen.
    static void SetSafeAreaInsets(float left, float top, float right, float bottom);
};

} // namespace engine
