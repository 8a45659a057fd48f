#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1280, height = 800;
    enum class Safe { Whole, Rect, Insets } safe = Safe::Whole;
    RectF safeArea{0, 0, 1280, 800};
    float left = 0, top = 0, right = 0, bottom = 0;
};
ScreenState& S() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

RectF Screen::safeArea() {
    const auto& s = S();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    switch (s.safe) {
        case ScreenState::Safe::Rect: return s.safeArea;
        case ScreenState::Safe::Insets: {
            // Margins wider than the window leave at least a pixel, never a negative size.
            const float x = std::min(s.left, w - 1), y = std::min(s.top, h - 1);
            return RectF{x, y, std::max(1.0f, w - x - s.right), std::max(1.0f, h - y - s.bottom)};
        }
        case ScreenState::Safe::Whole: break;
    }
    return RectF{0, 0, w, h};
}

void Screen::SetSize(int width, int height) {
    auto& s = S();
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
    Engine::RequestRedraw();
}

void Screen::SetSafeArea(const RectF& area) {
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
