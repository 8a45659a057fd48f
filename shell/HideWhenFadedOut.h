#pragma once
// Deactivates its object once its animator has faded it out completely (the
// start screens' cover): nothing is drawn or hit-tested under an invisible
// full-screen picture any more, and a driver can wait for the object to go.
#include "engine/core/Component.h"

class HideWhenFadedOut : public engine::Component {
public:
    void LateUpdate() override;
};
