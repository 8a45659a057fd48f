/*
 * Builds and drives a pop-up with rules, about and credits tabs, the rules tab being optional.
 * Build makes the objects, Start subscribes to the buttons that exist, and the tab methods all
 * lead to Open. Open derives the page states and the button marks from one Tab value, so the two
 * stay in step.
 */
#include "widgets/PanelTabs.h"

#include "engine/ui/Button.h"
#include "widgets/HelpPages.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetPalette.h"

namespace P = WidgetPalette;

void PanelTabs::Start() {
    if (buttonRules) bindings_.push_back(buttonRules->onClick.Subscribe([this] { OnButtonRulesClick(); }));
    if (buttonAbout) bindings_.push_back(buttonAbout->onClick.Subscribe([this] { OnButtonAboutClick(); }));
    if (buttonCredits) bindings_.push_back(buttonCredits->onClick.Subscribe([this] { OnButtonCreditsClick(); }));
    if (buttonClose) bindings_.push_back(buttonClose->onClick.Subscribe([this] { OnButtonCloseClick(); }));
}

void PanelTabs::Show() {
    SetShown(true);
    // Each opening starts on the first tab, whichever one was current when the panel closed.
    if (hasRules)
        OpenRules();
    else
        OpenAbout();
}

void PanelTabs::Hide() { SetShown(false); }

void PanelTabs::OpenRules() { Open(Tab::Rules); }
void PanelTabs::OpenAbout() { Open(Tab::About); }
void PanelTabs::OpenCredits() { Open(Tab::Credits); }

void PanelTabs::Open(Tab tab) {
    // In a panel built without rules tabRules and buttonRules stay unset: the page is skipped
    // here, and MarkTab receives a null pointer for the button.
    if (tabRules) tabRules->SetActive(tab == Tab::Rules);
    if (tabAbout) tabAbout->SetActive(tab == Tab::About);
    if (tabCredits) tabCredits->SetActive(tab == Tab::Credits);
    HelpPages::MarkTab(buttonRules.get(), tab == Tab::Rules, disabledTextColor, enabledTextColor);
    HelpPages::MarkTab(buttonAbout.get(), tab == Tab::About, disabledTextColor, enabledTextColor);
    HelpPages::MarkTab(buttonCredits.get(), tab == Tab::Credits, disabledTextColor, enabledTextColor);
}

PanelTabs& PanelTabs::Build(engine::GameObject& canvas, bool hasRules) {
    const auto parts = PopupFrame::Build(canvas, "PanelTabs", {1440, 900}, P::Teal);
    auto& panel = parts.root->AddComponent<PanelTabs>();
    panel.animator = parts.animator;
    panel.hasRules = hasRules;
    panel.disabledTextColor = P::Teal;
    panel.enabledTextColor = engine::Color::White();
    // The next free position in the header. With rules the buttons take 0, 1 and 2; without them
    // About moves up to 0 and Credits to 1, so no gap is left.
    int tab = 0;
    if (hasRules) {
        panel.buttonRules = &HelpPages::TabButton(*parts.header, "ButtonRules", "component_about_buttons_rules", tab++);
        panel.tabRules = &HelpPages::Rules(*parts.body, P::Teal);
    }
    panel.buttonAbout = &HelpPages::TabButton(*parts.header, "ButtonAbout", "component_about_buttons_info", tab++);
    panel.buttonCredits = &HelpPages::TabButton(*parts.header, "ButtonCredits", "component_about_buttons_credits", tab);
    panel.tabAbout = &HelpPages::Info(*parts.body, P::Teal);
    panel.tabCredits = &HelpPages::Credits(*parts.body, P::Teal);
    panel.buttonClose = &PopupFrame::CloseButton(parts, P::Green);
    panel.Open(hasRules ? Tab::Rules : Tab::About);
    return panel;
}
