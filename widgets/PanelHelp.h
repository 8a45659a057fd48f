#pragma once
// The help pop-up of the start screens and the main menu's header: an
// information tab and a credits tab. It always opens on the information tab.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Color.h"
#include "widgets/PopupPanel.h"

namespace engine {
class Button;
}

class PanelHelp : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> panelInfo, panelCredits;
    engine::Ref<engine::Button> buttonInfo, buttonCredits, buttonClose;
    engine::Color disabledTextColor, enabledTextColor;

    // Binds the tab and close buttons.
    void Start() override;

    void Show();
    void Hide();
    void OnButtonInfoClick();
    void OnButtonCreditsClick();
    void OnButtonCloseClick() { Hide(); }

    // The pop-up "PanelHelp" under a canvas (or a full-screen node), hidden.
    static PanelHelp& Build(engine::GameObject& canvas);

private:
    void ShowTab(bool info);
    std::vector<engine::Subscription> bindings_;
};
