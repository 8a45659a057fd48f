#pragma once
// The information pop-up of a paused game: the rules of the board game, what
// Verapolo is, and who made it. It opens on the rules, or on the information
// page where there are no rules to tell (a practice run).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Color.h"
#include "widgets/PopupPanel.h"

namespace engine {
class Button;
}

class PanelTabs : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> tabRules, tabAbout, tabCredits;
    engine::Ref<engine::Button> buttonRules, buttonAbout, buttonCredits, buttonClose;
    engine::Color disabledTextColor, enabledTextColor;
    bool hasRules = true;

    void Start() override;

    void Show();
    void Hide();
    void OpenRules();
    void OpenAbout();
    void OpenCredits();
    void OnButtonRulesClick() { OpenRules(); }
    void OnButtonAboutClick() { OpenAbout(); }
    void OnButtonCreditsClick() { OpenCredits(); }
    void OnButtonCloseClick() { Hide(); }

    // The pop-up "PanelTabs" under a canvas, hidden. Without rules its rules
    // tab is left out.
    static PanelTabs& Build(engine::GameObject& canvas, bool hasRules = true);

private:
    enum class Tab { Rules, About, Credits };
    void Open(Tab tab);
    std::vector<engine::Subscription> bindings_;
};
