/*
 * Each frame the safe area and screen size are compared with the last ones applied, and a
 * difference rewrites the anchors. They are fractions of the screen, so the parent has to cover
 * the whole screen.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    Refresh();
}

void SafeArea::Update() { Refresh(); }

bool SafeArea::Refresh() {
    const RectF area = Screen::safeArea();
    const int w = Screen::width(), h = Screen::height();
    if (area == applied_ && w == screenW_ && h == screenH_) return false;
    applied_ = area;
    screenW_ = w;
    screenH_ = h;
    // The values are already remembered, so an empty screen avoids the division and waits for the
    // next change.
    if (w <= 0 || h <= 0) return true;
    auto* rt = GetComponent<RectTransform>();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // An area from y 50 and 900 high on a 1000 pixel screen gives anchors 0.05 and 0.95.
    rt->SetAnchors({area.x / fw, area.y / fh}, {(area.x + area.w) / fw, (area.y + area.h) / fh});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return true;
}

} // namespace engine
