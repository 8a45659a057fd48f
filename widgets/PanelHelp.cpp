/*
 * Builds and drives a pop-up with two tabs, one page active at a time. Build creates the frame,
 * header buttons and pages and stores them in the public fields; Start turns those fields into
 * click bindings. Both tab clicks end in ShowTab, which switches pages and button marks together.
 */
#include "widgets/PanelHelp.h"

#include "engine/ui/Button.h"
#include "widgets/HelpPages.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetPalette.h"

namespace P = WidgetPalette;

void PanelHelp::Start() {
    // The lambdas capture this, so the subscriptions are kept in bindings_, a member of the same
    // panel.
    if (buttonInfo) bindings_.push_back(buttonInfo->onClick.Subscribe([this] { OnButtonInfoClick(); }));
    if (buttonCredits) bindings_.push_back(buttonCredits->onClick.Subscribe([this] { OnButtonCreditsClick(); }));
    if (buttonClose) bindings_.push_back(buttonClose->onClick.Subscribe([this] { OnButtonCloseClick(); }));
}

void PanelHelp::Show() {
    // The tab is reset before the panel shows, so a pop-up closed on the credits does not reopen
    // there.
    OnButtonInfoClick();
    SetShown(true);
}

void PanelHelp::Hide() { SetShown(false); }

void PanelHelp::OnButtonInfoClick() { ShowTab(true); }

void PanelHelp::OnButtonCreditsClick() { ShowTab(false); }

void PanelHelp::ShowTab(bool info) {
    if (panelInfo) panelInfo->SetActive(info);
    if (panelCredits) panelCredits->SetActive(!info);
    HelpPages::MarkTab(buttonInfo.get(), info, disabledTextColor, enabledTextColor);
    HelpPages::MarkTab(buttonCredits.get(), !info, disabledTextColor, enabledTextColor);
}

PanelHelp& PanelHelp::Build(engine::GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelHelp", {1440, 900}, P::Purple);
    auto& panel = parts.root->AddComponent<PanelHelp>();
    panel.animator = parts.animator;
    panel.disabledTextColor = P::Purple;
    panel.enabledTextColor = engine::Color::White();
    panel.buttonInfo = &HelpPages::TabButton(*parts.header, "ButtonInfo", "component_about_buttons_info", 0);
    panel.buttonCredits = &HelpPages::TabButton(*parts.header, "ButtonCredits", "component_about_buttons_credits", 1);
    panel.panelInfo = &HelpPages::Info(*parts.body, P::Purple);
    panel.panelCredits = &HelpPages::Credits(*parts.body, P::Purple);
    panel.buttonClose = &PopupFrame::CloseButton(parts, P::Green);
    panel.ShowTab(true);
    return panel;
}
