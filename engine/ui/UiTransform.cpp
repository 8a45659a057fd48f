/*
 * Maps points and rects between nested spaces and places a child rect inside its parent.
 * AnchoredRect gives a rect in the parent's space, and Then chains the mappings of nested spaces
 * into one.
 */
#include "engine/ui/UiTransform.h"

#include <cmath>

namespace engine {

glm::vec2 UiTransform::Inverse(glm::vec2 p) const {
    glm::vec2 out = p - offset;
    // An axis scaled to 0 has no inverse; it yields 0 instead of dividing.
    out.x = scale.x != 0.0f ? out.x / scale.x : 0.0f;
    out.y = scale.y != 0.0f ? out.y / scale.y : 0.0f;
    return out;
}

RectF UiTransform::Apply(const RectF& r) const {
    const glm::vec2 a = Apply(glm::vec2{r.x, r.y});
    const glm::vec2 b = Apply(glm::vec2{r.x + r.w, r.y + r.h});
    // A negative scale mirrors; keep the rect's size positive.
    return RectF{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

UiTransform UiTransform::Then(const UiTransform& inner) const {
    return UiTransform{scale * inner.scale, inner.offset * scale + offset};
}

RectF AnchoredRect(glm::vec2 parentSize, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 anchoredPosition, glm::vec2 sizeDelta) {
    // Parent 200x100, anchors and pivot 0.5, position (10, 0), sizeDelta (40, 20): reference (100,
    // 50), top left (90, 40), size 40x20.
    const glm::vec2 boxMin = anchorMin * parentSize;
    const glm::vec2 boxMax = anchorMax * parentSize;
    const glm::vec2 size = (boxMax - boxMin) + sizeDelta;
    const glm::vec2 reference = boxMin + (boxMax - boxMin) * pivot;
    const glm::vec2 pivotPos = reference + anchoredPosition;
    const glm::vec2 topLeft = pivotPos - pivot * size;
    return RectF{topLeft.x, topLeft.y, size.x, size.y};
}

float CanvasScaleFactor(float screenW, float screenH, float refW, float refH, float match) {
    if (screenW <= 0 || screenH <= 0 || refW <= 0 || refH <= 0) return 1.0f;
    const float logW = std::log2(screenW / refW);
    const float logH = std::log2(screenH / refH);
    // Twice the reference width at equal height with match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logW + (logH - logW) * match);
}

} // namespace engine
