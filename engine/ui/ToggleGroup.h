#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false one stays on.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // A toggle of the group turned on: the others go off.
    void NotifyOn(Toggle& toggle);
    bool AnyOn() const;
    bool AnyOnBesides(const Toggle& toggle) const;
    Toggle* ActiveToggle() const;
    void SetAllOff();
    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

} // namespace engine
