/*
 * Builds the start screen's welcome card between StartScreen::Begin and Finish, which supply the
 * shared canvas, content, cover, help panel and information button. The card's logo, texts and
 * start button are laid out first, then the message panel is added. Last comes CanvasStart, which
 * receives references to these parts and takes over the behaviour.
 */
#include "shell/LoginScene.h"

#include "engine/ui/Animator.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/CanvasStart.h"
#include "shell/StartScreen.h"
#include "state/LocalizeText.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PanelHelp.h"
#include "widgets/PanelMessage.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

void BuildLoginScene() {
    auto parts = StartScreen::Begin();

    // A welcome card in the sky above the hills.
    Image& card = W::Panel(*parts.content, "Start", P::Paper, 48);
    W::Rect(card.gameObject()).SetBox({0.5f, 0.5f}, {0, -40}, {1180, 640});
    // The card and logo are only decoration, so they do not take part in hit-testing.
    card.SetRaycastTarget(false);

    GameObject& logo = W::Node("Logo", card.gameObject());
    W::Rect(logo).SetBox({0.5f, 0}, {0, -110}, {260, 260});
    auto& logoImage = logo.AddComponent<Image>();
    logoImage.SetSprite(WidgetArt::FromAssets("sprite_app_icon"));
    logoImage.SetPreserveAspect(true);
    logoImage.SetRaycastTarget(false);

    Text& title = PopupFrame::Localized(card.gameObject(), "Title", "scene_login_title", 72, P::Purple, true);
    W::Rect(title.gameObject()).SetBox({0.5f, 0}, {0, 170}, {1060, 96});
    title.SetAlignment(TextAnchor::MiddleCenter);
    // A single line that shrinks from size 72 down to 40 at the least, so a longer translation
    // does not break into a second line.
    title.SetWrap(false);
    title.SetBestFit(true, 40);

    Text& text = PopupFrame::Localized(card.gameObject(), "Text", "scene_login_text", 38, P::Ink);
    W::Rect(text.gameObject()).SetBox({0.5f, 0}, {0, 276}, {960, 150});
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetBestFit(true, 26);

    Button& start = W::MakeButton(card.gameObject(), "ButtonStart", "", P::Green, 52);
    W::Rect(start.gameObject()).SetBox({0.5f, 1}, {0, -56}, {480, 130});
    // The button is made with an empty caption because LocalizeText fills its label by key. This
    // relies on MakeButton naming that child \"Label\".
    start.gameObject().Find("Label")->AddComponent<LocalizeText>().parameterName = "scene_login_button_start";
    start.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 5;

    StartScreen::Finish(parts);
    // Above the cover: it is shown as the cover goes.
    PanelMessage& message = PanelMessage::Build(*parts.canvas);
    // CanvasStart's Awake reads none of the fields below, so they can be set after it is added.
    // Its Start does use them, so they must be set by then.
    auto& screen = parts.canvas->AddComponent<CanvasStart>();
    screen.panelMessage = &message;
    screen.panelHelp = parts.panelHelp;
    screen.imageBlackAnimator = parts.cover;
    screen.buttonInfo = parts.buttonInfo;
    screen.buttonStart = &start;
}
