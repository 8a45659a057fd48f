/*
 * Builds the canvas the start-up screens share, in two halves around the screen's own content.
 * Begin makes the canvas, the background and the content node; Finish adds the cover and what must
 * stay above it. The Parts from Begin carry the nodes into Finish, which needs canvas, background
 * and content set and fills in the rest. The order in which children are made decides what lies on
 * top.
 */
#include "shell/StartScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/CoverReveal.h"
#include "shell/HideWhenFadedOut.h"
#include "shell/SafeAreaUtility.h"
#include "shell/VersionNr.h"
#include "widgets/CoverParent.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PanelHelp.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

namespace {
// Makes a child of the canvas that keeps to the safe area; used for the content below the cover
// and for the controls above it.
GameObject& SafeNode(const std::string& name, GameObject& canvas) {
    GameObject& node = W::Node(name, canvas);
    node.AddComponent<SafeAreaUtility>();
    return node;
}
} // namespace

StartScreen::Parts StartScreen::Begin() {
    Engine::SetClearColor(P::Sea);
    Parts parts;
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::Expand;
    parts.canvas = &canvas;

    GameObject& background = W::Node("Background", canvas);
    W::Rect(background).Stretch();
    auto& landscape = background.AddComponent<Image>();
    landscape.SetSprite(WidgetArt::FromAssets("sprite_menu_background"));
    landscape.SetColor(P::Sea);  // shown as the sky colour when the picture is missing
    // White shows the picture in its own colours; the sea colour would tint it.
    if (landscape.sprite()) landscape.SetColor(Color::White());
    landscape.SetRaycastTarget(false);
    background.AddComponent<CoverParent>();
    parts.background = &background;

    parts.content = &SafeNode("Content", canvas);
    return parts;
}

void StartScreen::Finish(Parts& parts) {
    GameObject& canvas = *parts.canvas;

    // The cover takes the taps too, until it has gone.
    GameObject& cover = W::Node("ImageBlack", canvas);
    // Reaches 4 units past each edge, so that no strip of the screen shows around the cover.
    W::Rect(cover).Stretch(-4, -4, -4, -4);
    cover.AddComponent<Image>().SetColor(P::Sea);
    GameObject& logo = W::Node("Logo", cover);
    W::Rect(logo).SetBox({0.5f, 0.5f}, {0, -20}, {360, 360});
    auto& logoImage = logo.AddComponent<Image>();
    logoImage.SetSprite(WidgetArt::FromAssets("sprite_app_icon"));
    logoImage.SetPreserveAspect(true);
    logoImage.SetRaycastTarget(false);
    // A gentle rock while the screen waits: the game is alive, not stuck.
    auto& rock = logo.AddComponent<Animator>();
    // Keeps rocking even when the game's time is slowed or stopped.
    rock.useUnscaledTime = true;
    rock.BindBool("Wait", TweenClip::Wobble(3, 0.6f), TweenClip::Rest());
    rock.SetBool("Wait", true);
    auto& coverAnimator = cover.AddComponent<Animator>();
    coverAnimator.useUnscaledTime = true;
    // Only bound here: the cover stays until the holder of parts.cover fires the trigger.
    coverAnimator.BindTrigger("Hide", TweenClip::Fade(0, 0.35f));
    cover.AddComponent<HideWhenFadedOut>();
    parts.cover = &coverAnimator;
    auto& reveal = canvas.AddComponent<CoverReveal>();
    reveal.cover = &cover;
    // Just the two nodes below the cover. The controls made further down lie above it and must
    // stay drawn.
    reveal.under = {parts.background, parts.content};

    // A second safe node instead of the content node: made after the cover, it keeps the
    // information button and the version number visible and within reach while the cover is up.
    GameObject& top = SafeNode("Top", canvas);
    GameObject& info = W::Node("ButtonInfo", top);
    W::Rect(info).SetBox({1, 0}, {-36, 30}, {112, 112});
    auto& infoImage = info.AddComponent<Image>();
    infoImage.SetSprite(WidgetArt::FromAssets("sprite_icon_info"));
    infoImage.SetPreserveAspect(true);
    // Without its picture the button becomes a blue disc: 56 is half its side of 112.
    if (!infoImage.sprite()) infoImage.SetColor(P::Blue), infoImage.SetCornerRadius(56);
    parts.buttonInfo = &info.AddComponent<Button>();
    info.AddComponent<MoveContentOnClick>();

    Text& version = W::Label(top, "VersionNr", "", 26, P::Ink.WithAlpha(0.55f), TextAnchor::LowerRight);
    W::Rect(version.gameObject()).SetBox({1, 1}, {-28, -14}, {300, 40});
    version.gameObject().AddComponent<VersionNr>();

    // Built last, so the help lies above the cover, the information button and the version number.
    parts.panelHelp = &PanelHelp::Build(canvas);
}
