/*
 * Keeps the list of toggles that share a group and switches the others off when one turns on. The
 * pointers are not owned, so a toggle has to leave before it dies. Loops that change toggles run
 * over a copy, so a call that comes back to Register or Unregister cannot upset the iteration.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != &toggle && t->isOn()) t->SetIsOn(false);
}

bool ToggleGroup::AnyOn() const { return ActiveToggle() != nullptr; }

bool ToggleGroup::AnyOnBesides(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [&](const Toggle* t) { return t != &toggle && t->isOn(); });
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    // Raised for the loop so that the last toggle may go off too, then put back.
    const bool allow = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false);
    allowSwitchOff = allow;
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetGroup(nullptr);
    toggles_.clear();
}

} // namespace engine
