/*
 * Holds the window's size and derives from it the area the game draws in, the safe area and the
 * conversion between window and screen pixels. SetSize recomputes the drawn area through
 * Letterbox, and the other queries read that stored result. The safe area is worked out anew on
 * each call from what the device last gave.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Letterbox.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1280, height = 800;
    RectF area{0, 0, 1280, 800};
    // The latest setter call decides the mode. A Rect is returned as given, while Insets are
    // measured from the current window size.
    enum class Safe { Whole, Rect, Insets } safe = Safe::Whole;
    RectF safeArea{0, 0, 1280, 800};
    float left = 0, top = 0, right = 0, bottom = 0;
};
ScreenState& S() {
    static ScreenState state;
    return state;
}

// The safe area as the device gives it, in window pixels.
RectF WindowSafeArea() {
    const auto& s = S();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    switch (s.safe) {
        case ScreenState::Safe::Rect: return s.safeArea;
        case ScreenState::Safe::Insets: {
            // Margins wider than the window leave at least a pixel, never a negative size.
            const float x = std::min(s.left, w - 1), y = std::min(s.top, h - 1);
            // With a left inset of 2000 in a window 1280 wide, x becomes 1279 and the width 1.
            return RectF{x, y, std::max(1.0f, w - x - s.right), std::max(1.0f, h - y - s.bottom)};
        }
        case ScreenState::Safe::Whole: break;
    }
    return RectF{0, 0, w, h};
}
} // namespace

int Screen::width() { return static_cast<int>(S().area.w); }
int Screen::height() { return static_cast<int>(S().area.h); }
int Screen::windowWidth() { return S().width; }
int Screen::windowHeight() { return S().height; }
RectF Screen::drawnArea() { return S().area; }
bool Screen::letterboxed() { return Letterbox::Applies(S().width, S().height); }

glm::vec2 Screen::FromWindow(glm::vec2 window) { return {window.x - S().area.x, window.y - S().area.y}; }
glm::vec2 Screen::ToWindow(glm::vec2 screen) { return {screen.x + S().area.x, screen.y + S().area.y}; }

RectF Screen::safeArea() {
    const RectF window = WindowSafeArea();
    if (!letterboxed()) return window;
    // The bars already keep the screen off the window's edges: only what of
    // the safe area falls inside the drawn area counts, in screen pixels.
    const RectF& area = S().area;
    // In a 600x800 window the drawn area spans y 175 to 625. A top inset of 200 leaves 200 to 625,
    // which is y 25 and height 425 on the screen.
    RectF inside = window.Intersect(area);
    if (inside.Empty()) inside = area;
    return RectF{inside.x - area.x, inside.y - area.y, inside.w, inside.h};
}

void Screen::SetSize(int width, int height) {
    auto& s = S();
    // An empty size keeps the last real one, and an unchanged size asks for no redraw.
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
    s.area = Letterbox::Area(width, height);
    Engine::RequestRedraw();
}

void Screen::SetSafeArea(const RectF& area) {
    // An empty rectangle switches back to the whole window.
    S().safe = area.w > 0 && area.h > 0 ? ScreenState::Safe::Rect : ScreenState::Safe::Whole;
    S().safeArea = area;
    Engine::RequestRedraw();
}

void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
    auto& s = S();
    s.left = std::max(0.0f, left);
    s.top = std::max(0.0f, top);
    s.right = std::max(0.0f, right);
    s.bottom = std::max(0.0f, bottom);
    const bool any = s.left > 0 || s.top > 0 || s.right > 0 || s.bottom > 0;
    s.safe = any ? ScreenState::Safe::Insets : ScreenState::Safe::Whole;
    Engine::RequestRedraw();
}

} // namespace engine
