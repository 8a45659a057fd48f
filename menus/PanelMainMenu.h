#pragma once
// The main menu's explanation button: each press shows or hides the short
// explanations of the four purposes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class PanelMainMenu : public engine::Component {
public:
    // Configured: the explanations, each with the boolean parameter "Show".
    std::vector<engine::Ref<engine::Animator>> panelBacks;
    bool isInfoShown = false;

    void OnInfoClick();
};
