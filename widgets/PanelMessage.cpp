/*
 * Shows a message with one button and runs the caller's action when that button is tapped. Show
 * sets the texts and stores the action before it reveals the panel; OnButtonClick takes the action
 * out, hides the panel and only then calls it. Build makes the objects and fills the fields that
 * Show and Start use.
 */
#include "widgets/PanelMessage.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

void PanelMessage::Start() {
    if (button) click_ = button->onClick.Subscribe([this] { OnButtonClick(); });
}

void PanelMessage::Show(const std::string& title, const std::string& message, const std::string& buttonText,
                        std::function<void()> action) {
    if (textTitle) textTitle->SetText(title);
    if (textMessage) textMessage->SetText(message);
    if (textButton) textButton->SetText(buttonText);
    // Replaces the action of an earlier message that was never confirmed; with a null action the
    // button only closes the panel.
    action_ = std::move(action);
    SetShown(true);
}

void PanelMessage::OnButtonClick() {
    // Taken before it runs: a second tap while the panel closes does not repeat it,
    // and an action that shows a new message keeps that message's action.
    auto action = std::exchange(action_, nullptr);
    // Hiding comes before the action, which may call Show on this same panel; hiding afterwards
    // would close the new message.
    Hide();
    if (action) action();
}

PanelMessage& PanelMessage::Build(GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelMessage", {1100, 640}, P::Blue);
    auto& panel = parts.root->AddComponent<PanelMessage>();
    panel.animator = parts.animator;
    Text& title = W::Label(*parts.header, "Title", "", 50, Color::White(), TextAnchor::MiddleLeft, true);
    W::Rect(title.gameObject()).Stretch(48, 0, 48, 6);
    title.SetWrap(false);
    title.SetBestFit(true, 30);
    panel.textTitle = &title;
    Text& message = W::Label(*parts.body, "Message", "", 36, P::Ink, TextAnchor::MiddleCenter);
    W::Rect(message.gameObject()).Stretch();
    message.SetBestFit(true, 24);
    panel.textMessage = &message;
    Button& ok = W::MakeButton(*parts.card, "Button", "", P::Green, 40);
    // Placed at the card's bottom centre, raised by 36. With its height of 96 it takes 132 of the
    // 140 units the frame keeps free below the body.
    W::Rect(ok.gameObject()).SetBox({0.5f, 1}, {0, -36}, {360, 96});
    ok.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.button = &ok;
    panel.textButton = ok.gameObject().Find("Label")->GetComponent<Text>();
    return panel;
}
