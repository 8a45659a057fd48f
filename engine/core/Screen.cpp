#include "engine/core/Screen.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1280, height = 800;
    bool safeAreaSet = false;
    RectF safeArea{0, 0, 1280, 800};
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
    if (!s.safeAreaSet) return RectF{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    return s.safeArea;
}

void Screen::SetSize(int width, int height) {
    auto& s = S();
    if (width <= 0 || height <= 0 || (width == s.width && height == s.height)) return;
    s.width = width;
    s.height = height;
    Engine::RequestRedraw();
}

void Screen::SetSafeArea(const RectF& area) {
    S().safeAreaSet = area.w > 0 && area.h > 0;
    S().safeArea = area;
    Engine::RequestRedraw();
}

} // namespace engine
