#pragma once
// The main menu's help pop-up: what each of the four buttons of the menu does.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

namespace engine {
class Button;
}

class PanelHelpMainMenu : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::Button> buttonClose;

    // Binds buttonClose to Hide.
    void Start() override;
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    // The pop-up "PanelHelpMainMenu" under a canvas, hidden.
    static PanelHelpMainMenu& Build(engine::GameObject& canvas);

private:
    engine::Subscription close_;
};
