#pragma once
// A highlight ring or glow on a button, switched on and off by the game (the
// answer a child aims at in the cannon game).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class ButtonHighlight : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Image> highlight;

    void Show(bool on);
    bool IsShown() const;
};
