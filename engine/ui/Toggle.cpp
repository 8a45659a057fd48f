/*
 * Holds an on/off state, shows it by enabling a graphic, and works with an optional group. Clicks
 * and setters meet in Set, which may refuse to switch off, then informs the group, the graphic and
 * the listeners in that order.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // The last one on in a group that must keep one stays on.
    if (!on && group_ && !group_->allowSwitchOff && !group_->AnyOnBesides(*this)) return;
    // Stored before anyone is informed, so the group and the listeners read the new state.
    isOn_ = on;
    if (on && group_) group_->NotifyOn(*this);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that is already on when it joins must announce itself, as Set would return
        // early for it.
        if (isOn_) group->NotifyOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::Inspect(nlohmann::json& out) const {
    Selectable::Inspect(out);
    out["value"] = isOn_;
}

} // namespace engine
