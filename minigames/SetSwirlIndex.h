#pragma once
// Picks the variant of a shared animation an object plays: it sets the float
// "Swirl" of the animator on its object to `index` when created (SwirlMotion
// plays the variant the value selects).
#include "engine/core/Component.h"

class SetSwirlIndex : public engine::Component {
public:
    // ---- configured ----
    int index = 0;

    void Awake() override;
};
