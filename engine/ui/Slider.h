#pragma once
// A value between min and max set by pressing or dragging along the slider:
// the pointer's place along the handle area (the handle's parent, or the
// slider itself) maps linearly to the value. The fill and handle follow.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    // The pointer was lifted after pressing or dragging (store the value then).
    Event<float> onPointerUp;

    // No press shrink: the slider must stay where the finger measures it.
    Slider() { pressedScale = 1.0f; }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    // The value a screen point stands for.
    float ValueAt(glm::vec2 screen) const;

    void Start() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void Inspect(nlohmann::json& out) const override;
    // The arrows along the slider move it a step (a twentieth, or one for whole numbers) and store it.
    bool OnFocusKey(KeyCode key) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    bool Vertical() const { return direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::BottomToTop; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    bool tracking_ = false;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_, handle_;
};

} // namespace engine
