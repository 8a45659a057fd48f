#pragma once
// Where an interface object sits: anchors (fractions of the parent's rect,
// (0,0) top-left, (1,1) bottom-right), a pivot (fraction of its own rect), the
// pivot's anchored position and a size delta, in canvas units, y downwards.
// The screen rect follows from the parent chain up to the canvas, whose
// scale maps canvas units to pixels. `offset` (animation) and `scale` move
// and scale the drawn rect and its children around the pivot without
// changing the layout.
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/RectF.h"
#include "engine/ui/UiTransform.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    const glm::vec2& scale() const { return scale_; }
    const glm::vec2& offset() const { return offset_; }
    float rotation() const { return rotation_; }

    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetScale(glm::vec2 v);
    void SetOffset(glm::vec2 v);
    // Degrees clockwise, for the object's own drawing (not its children or hit area).
    void SetRotation(float degrees);

    // Shorthands. A fixed-size box anchored at one point of the parent, its
    // pivot at the same point (anchor (1,1) puts the box in the bottom-right corner).
    void SetBox(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Fills the parent with margins (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // Sets the size without touching anchors (sizeDelta for non-stretched axes).
    void SetSize(glm::vec2 size);

    // The rect in the parent's own space and its size, in canvas units.
    RectF LocalRect() const;
    glm::vec2 Size() const;
    // In pixels on screen (after canvas scale, scales and offsets of the chain).
    RectF ScreenRect() const;
    // Maps this rect's own space (origin top-left, canvas units) to screen pixels.
    UiTransform LocalToScreen() const;
    // Screen position of the pivot; setting it moves the anchored position.
    glm::vec2 position() const;
    void SetPosition(glm::vec2 screen);

    // The canvas this object is drawn by (the nearest one up the chain), or null.
    Canvas* canvas() const;
    // The rect transform of the nearest ancestor that has one.
    RectTransform* parentRect() const;

    // Resolves an object's own space: its mapping to the screen and its size.
    // Objects without a rect transform share their parent's space.
    static void Resolve(const GameObject& object, UiTransform& toScreen, glm::vec2& size);
    // One step down: the child's space from its parent's.
    void Descend(UiTransform& toScreen, glm::vec2& size) const;

private:
    void Changed();
    glm::vec2 ParentSize() const;

    glm::vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0, 0};
    glm::vec2 sizeDelta_{100, 100};
    glm::vec2 scale_{1, 1};
    glm::vec2 offset_{0, 0};
    float rotation_ = 0;
};

} // namespace engine
