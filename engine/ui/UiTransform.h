#pragma once
// Rect layout maths of the interface: where a rect sits inside its parent
// (anchors, pivot, anchored position, size delta) and the scale-and-offset
// mapping from a rect's own space to screen pixels. Every rect's own space has
// its origin at its top-left corner, y downwards, in canvas units.
#include <glm/vec2.hpp>

#include "engine/core/RectF.h"

namespace engine {

struct UiTransform {
    glm::vec2 scale{1.0f, 1.0f};
    glm::vec2 offset{0.0f, 0.0f};

    glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
    glm::vec2 Inverse(glm::vec2 p) const;
    RectF Apply(const RectF& r) const;
    // The mapping that first applies inner, then this one.
    UiTransform Then(const UiTransform& inner) const;

    static UiTransform Translate(glm::vec2 t) { return {{1.0f, 1.0f}, t}; }
    // Scaling by s about the point p.
    static UiTransform ScaleAbout(glm::vec2 p, glm::vec2 s) { return {s, p - p * s}; }
};

// The rect (in the parent's own space) of a child of a parent of the given size.
// anchoredPosition is the pivot's distance from the anchor reference point (the
// pivot-weighted point of the anchor box); sizeDelta is added to the anchor box size.
RectF AnchoredRect(glm::vec2 parentSize, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                   glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

// The canvas scale factor for a screen, blending between matching the
// reference width (match 0) and height (match 1) on a logarithmic scale, so
// that both halves of the mismatch count alike.
float CanvasScaleFactor(float screenW, float screenH, float refW, float refH, float match);

} // namespace engine
