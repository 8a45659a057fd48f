#pragma once
// Keeps a toggle's look in step with its value: the background and label
// colours of the on and off states, and a knob that glides between the two
// ends of a switch.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

class ToggleLook : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::RectTransform> knob;
    engine::Color backgroundOn, backgroundOff, labelOn, labelOff;
    // Seconds the knob takes from one end to the other.
    float knobSeconds = 0.15f;
    // Gap between the knob and the ends of the track, in canvas units.
    float knobPadding = 6;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool jump);
    float knobAt_ = -1;
};
