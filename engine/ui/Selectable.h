#pragma once
// Base of the widgets a child presses: interactable (also through the canvas
// groups above), a target graphic tinted for the normal, hovered, pressed and
// disabled states, and press feedback (the widget shrinks a little while held).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IFocusable {
public:
    // A stop for the keyboard's focus (Tab, arrows) while interactable.
    bool focusable = true;
    // The arrows stay among the widgets of this group (see IFocusable).
    std::string arrowGroup;

    Color normalColor = Color::White();
    Color highlightedColor{245, 245, 245, 255};
    Color pressedColor{205, 205, 205, 255};
    Color disabledColor{200, 200, 200, 140};
    // Scale while pressed; 1 for none. Not applied to objects with an Animator (it owns the scale).
    float pressedScale = 0.95f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void Inspect(nlohmann::json& out) const override;

    bool CanFocus() const override;
    void OnSubmit() override {}
    void OnFocusChanged(bool focused) override;
    std::string_view ArrowGroup() const override { return arrowGroup; }
    bool hasKeyboardFocus() const { return keyFocused_; }

protected:
    void RefreshVisuals();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool scaled_ = false;
    bool keyFocused_ = false;
    Ref<Graphic> targetGraphic_;
};

} // namespace engine
