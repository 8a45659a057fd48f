/*
 * Keeps one number within a range and lets the pointer, the arrow keys or code move it. ValueAt
 * turns a screen point into a fraction along the handle area and then into a value. Changes to the
 * value go through Set, which limits it, moves the fill and handle, and only then tells the
 * listeners. A drag counts only after an accepted press, and the release reports the final value
 * through onPointerUp, as an arrow step does.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // std::clamp needs a lower bound that is not above the upper one, so a max below min is lifted
    // to min: (5, 2) becomes the range 5 to 5.
    max_ = std::max(min, max);
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    v = std::clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    const bool changed = v != value_;
    value_ = v;
    UpdateVisuals();
    // The value is stored and shown before listeners run, so one that reads value() sees the new
    // number. Setting the same value again notifies nobody.
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_)); }

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::Start() { UpdateVisuals(); }

float Slider::ValueAt(glm::vec2 screen) const {
    const RectTransform* area = handle_ ? handle_->parentRect() : nullptr;
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return value_;
    const RectF r = area->ScreenRect();
    float t = Vertical() ? (r.h > 0 ? (screen.y - r.y) / r.h : 0.0f) : (r.w > 0 ? (screen.x - r.x) / r.w : 0.0f);
    t = std::clamp(t, 0.0f, 1.0f);
    // For RightToLeft on an area 200 wide, a press 50 from the left edge gives t = 0.25, turned
    // into 0.75. In a range of 0 to 10 that is 7.5, or 8 with whole numbers.
    if (Reversed()) t = 1.0f - t;
    return Clamp(min_ + t * (max_ - min_));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    // Along the slider: from the start edge to t (the handle sits at t).
    auto span = [&](float from, float to) -> std::pair<glm::vec2, glm::vec2> {
        const float a = Reversed() ? 1.0f - to : from, b = Reversed() ? 1.0f - from : to;
        if (Vertical()) return {{0, a}, {1, b}};
        return {{a, 0}, {b, 1}};
    };
    if (RectTransform* f = fill_.get()) {
        const auto [lo, hi] = span(0, t);
        f->SetAnchors(lo, hi);
        f->SetSizeDelta({0, 0});
        f->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* h = handle_.get()) {
        // An empty span puts both anchors at the same place along the slider. The size delta is
        // left alone, so the handle keeps its own length.
        const auto [lo, hi] = span(t, t);
        h->SetAnchors(lo, hi);
        h->SetAnchoredPosition({0, 0});
    }
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    tracking_ = true;
    SetValue(ValueAt(e.position));
}

void Slider::OnDrag(const PointerEventData& e) {
    if (!tracking_ || !IsInteractable()) return;
    SetValue(ValueAt(e.position));
}

bool Slider::OnFocusKey(KeyCode key) {
    const bool vertical = Vertical();
    int sign = 0;
    if (!vertical && (key == KeyCode::Left || key == KeyCode::Right)) sign = key == KeyCode::Right ? 1 : -1;
    if (vertical && (key == KeyCode::Up || key == KeyCode::Down)) sign = key == KeyCode::Up ? 1 : -1;
    if (sign == 0) return false;
    if (Reversed()) sign = -sign;
    const float step = whole_ ? 1.0f : (max_ - min_) / 20.0f;
    Set(value_ + static_cast<float>(sign) * step, true);
    // As when a finger lets go: the screen stores the value now.
    onPointerUp.Invoke(value_);
    return true;
}

void Slider::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (!tracking_) return;
    tracking_ = false;
    onPointerUp.Invoke(value_);
}

void Slider::Inspect(nlohmann::json& out) const {
    Selectable::Inspect(out);
    out["value"] = value_;
    out["min"] = min_;
    out["max"] = max_;
}

} // namespace engine
