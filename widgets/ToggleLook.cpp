/*
 * Copies a toggle's state into colours and a knob position, polling it in LateUpdate instead of
 * listening for changes.
 */
#include "widgets/ToggleLook.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void ToggleLook::Start() { Apply(true); }

void ToggleLook::LateUpdate() { Apply(false); }

void ToggleLook::Apply(bool jump) {
    const engine::Toggle* t = toggle.get();
    if (!t) return;
    const bool on = t->isOn();
    if (engine::Image* bg = background.get()) bg->SetColor(on ? backgroundOn : backgroundOff);
    if (engine::Text* l = label.get()) l->SetColor(on ? labelOn : labelOff);
    engine::RectTransform* k = knob.get();
    if (!k) return;
    const float target = on ? 1.0f : 0.0f;
    // A negative knobAt_ means not placed yet. A knobSeconds of zero also jumps, as it would be a
    // divisor below.
    if (jump || knobAt_ < 0 || knobSeconds <= 0) {
        knobAt_ = target;
    } else if (knobAt_ != target) {
        // At 0.15 seconds a frame of 0.03 moves the knob by 0.2, so a full glide takes five such
        // frames.
        const float step = engine::Time::unscaledDeltaTime() / knobSeconds;
        knobAt_ = target > knobAt_ ? std::min(target, knobAt_ + step) : std::max(target, knobAt_ - step);
        engine::Engine::RequestRedraw();
    }
    k->SetAnchors({knobAt_, 0.5f}, {knobAt_, 0.5f});
    k->SetPivot({knobAt_, 0.5f});
    // The padding points inwards at both ends: +6 at 0, nothing at 0.5, -6 at 1.
    k->SetAnchoredPosition({knobPadding * (1 - 2 * knobAt_), 0});
}
