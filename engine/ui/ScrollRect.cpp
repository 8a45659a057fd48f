#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollRect::SetContent(RectTransform* content) { content_ = content; }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport; }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::Limits(glm::vec2& minMove, glm::vec2& maxMove) const {
    minMove = maxMove = {0, 0};
    RectTransform* c = content_.get();
    RectTransform* v = Viewport();
    if (!c || !v) return;
    // The content's rect in the viewport's own space (the content is its child).
    const RectF cr = c->LocalRect();
    const glm::vec2 view = v->Size();
    const float pos[2] = {cr.x, cr.y}, len[2] = {cr.w, cr.h};
    for (int a = 0; a < 2; ++a) {
        // Content smaller than the view stays at the start edge.
        const float lowest = std::min(0.0f, view[a] - len[a]);
        minMove[a] = lowest - pos[a];
        maxMove[a] = 0.0f - pos[a];
    }
}

glm::vec2 ScrollRect::MoveContent(glm::vec2 delta) {
    RectTransform* c = content_.get();
    if (!c) return {0, 0};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    glm::vec2 lo, hi;
    Limits(lo, hi);
    delta = glm::vec2{std::clamp(delta.x, std::min(lo.x, 0.0f), std::max(hi.x, 0.0f)),
                      std::clamp(delta.y, std::min(lo.y, 0.0f), std::max(hi.y, 0.0f))};
    if (delta != glm::vec2{0, 0}) {
        c->SetAnchoredPosition(c->anchoredPosition() + delta);
        onValueChanged.Invoke(normalizedPosition());
    }
    return delta;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    glm::vec2 lo, hi;
    Limits(lo, hi);
    // hi is how far the content can still move back to its start edge.
    glm::vec2 out{0, 1};
    const float rangeX = hi.x - lo.x, rangeY = hi.y - lo.y;
    if (rangeX > 0.5f) out.x = hi.x / rangeX;
    if (rangeY > 0.5f) out.y = 1.0f - hi.y / rangeY;
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    glm::vec2 lo, hi;
    Limits(lo, hi);
    const glm::vec2 now = normalizedPosition();
    const float rangeX = hi.x - lo.x, rangeY = hi.y - lo.y;
    // Moving the content left (negative x) scrolls right; up (negative y) scrolls down.
    MoveContent({-(std::clamp(p.x, 0.0f, 1.0f) - now.x) * rangeX, (std::clamp(p.y, 0.0f, 1.0f) - now.y) * rangeY});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = {0, 0};
    // Nothing moved the content since the press: the drag is measured from there, so the
    // movement before the drag threshold was crossed counts too.
    if (const RectTransform* c = content_.get()) dragStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_) return;
    RectTransform* c = content_.get();
    RectTransform* v = Viewport();
    if (!c) return;
    const float s = v ? std::max(v->LocalToScreen().scale.x, 1e-6f) : 1.0f;
    // The content stays under the finger from where it was pressed (within the bounds).
    const glm::vec2 wanted = dragStart_ + (e.position - e.pressPosition) / s;
    const glm::vec2 moved = MoveContent(wanted - c->anchoredPosition());
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0) velocity_ = velocity_ * 0.5f + (moved / dt) * 0.5f;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (dragging_ || !inertia || velocity_ == glm::vec2{0, 0}) return;
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 moved = MoveContent(velocity_ * dt);
    velocity_ *= std::pow(decelerationRate, dt);
    // Stopped by a bound, or too slow to see.
    if (std::fabs(moved.x) < 1e-3f && std::fabs(moved.y) < 1e-3f) velocity_ = {0, 0};
    if (std::fabs(velocity_.x) < 5.0f && std::fabs(velocity_.y) < 5.0f) velocity_ = {0, 0};
}

void ScrollRect::Inspect(nlohmann::json& out) const {
    const glm::vec2 p = normalizedPosition();
    out["value"] = {p.x, p.y};
}

} // namespace engine
