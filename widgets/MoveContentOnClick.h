#pragma once
// The press effect of the chunky buttons: while a finger holds the button,
// its content (label, icon) sinks a few units towards the button's lip, and it
// comes back when the finger lifts or slides off. A button that cannot be
// pressed does not move. The move is drawn as an offset, so layout groups that
// place the content are not disturbed.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

class MoveContentOnClick : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
public:
    float pixelsToMove = 2;
    bool isDown = false;
    bool isInside = false;

    // Takes the button on the object and records the content where it is now.
    void Awake() override;
    // Content that sank while its button is hidden comes back.
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    bool IsMoved() const { return moved_; }

private:
    void MoveDown();
    void Restore();

    struct Child {
        engine::Ref<engine::RectTransform> rect;
        glm::vec2 offset{0, 0};
    };
    std::vector<Child> children_;
    engine::Ref<engine::Button> button_;
    bool moved_ = false;
};
