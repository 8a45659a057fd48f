#pragma once
// Drag-scrolling of a content rect inside a viewport (clipped by a RectMask
// on the viewport), vertically and/or horizontally, kept inside its bounds,
// gliding on after release with inertia.
#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    Event<glm::vec2> onValueChanged; // the normalized position

    void SetContent(RectTransform* content);
    // Default: the scroll rect's own object.
    void SetViewport(RectTransform* viewport);
    RectTransform* content() const { return content_.get(); }

    // 0..1 per axis; x 0 = left edge shown, y 1 = top edge shown.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void LateUpdate() override;
    void Inspect(nlohmann::json& out) const override;

private:
    RectTransform* Viewport() const;
    // How far the content may move from its current place, per axis (canvas units).
    void Limits(glm::vec2& minMove, glm::vec2& maxMove) const;
    // Moves the content by a delta in canvas units, kept in bounds; the applied move.
    glm::vec2 MoveContent(glm::vec2 delta);

    Ref<RectTransform> content_, viewport_;
    glm::vec2 velocity_{0, 0};
    glm::vec2 dragStart_{0, 0}; // the content's anchored position when the finger went down
    bool dragging_ = false;
};

} // namespace engine
