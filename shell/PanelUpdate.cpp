/*
 * Builds the pop-up that sends the player to the game's store page and handles its button. Build
 * assembles frame, icon, text and button and stores the button in the component; Start subscribes
 * to whatever button is set by then. Each click reads the store page setting anew and hands it to
 * the browser opener.
 */
#include "shell/PanelUpdate.h"

#include "core/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/LocalizeText.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

void PanelUpdate::Start() {
    // The handler captures this, so its subscription is kept in the panel's own click_. Without a
    // button nothing is bound.
    if (buttonUpdate) click_ = buttonUpdate->onClick.Subscribe([this] { OnButtonUpdate(); });
}

bool PanelUpdate::OnButtonUpdate() {
    const auto url = GameSettings::Get(kStorePageEnvironment, kStorePageSetting);
    // A missing setting and an empty one count alike: both are logged and no browser is started.
    if (!url || url->empty()) {
        Log::Error(std::string("PanelUpdate - OnButtonUpdate : no store page is configured (the setting ") +
                   kStorePageSetting + ", " + kStorePageEnvironment + ")");
        return false;
    }
    // Opened as one argument of the browser opener; anything but a web address is refused there.
    return Application::OpenURL(*url);
}

PanelUpdate& PanelUpdate::Build(GameObject& parent) {
    const auto parts = PopupFrame::Build(parent, "PanelUpdate", {1200, 700}, P::Orange);
    PopupFrame::HeaderTitle(parts, "scene_version_title");
    auto& panel = parts.root->AddComponent<PanelUpdate>();
    panel.animator = parts.animator;

    GameObject& icon = W::Node("Icon", *parts.body);
    W::Rect(icon).SetBox({0, 0}, {0, 10}, {260, 260});
    auto& picture = icon.AddComponent<Image>();
    picture.SetSprite(WidgetArt::FromAssets("sprite_app_icon"));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);

    Text& text = PopupFrame::Localized(*parts.body, "Text", "scene_version_text", 40, P::Ink);
    // The margin of 310 keeps the text clear of the 260 wide icon, with a gap of 50.
    W::Rect(text.gameObject()).Stretch(310, 10, 0, 0);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetBestFit(true, 26);

    Button& update = W::MakeButton(*parts.card, "ButtonUpdate", "", P::Green, 42);
    W::Rect(update.gameObject()).SetBox({0.5f, 1}, {0, -36}, {420, 100});
    // Relies on MakeButton naming its caption child "Label"; the caption is made empty and gets
    // its words through this parameter name.
    update.gameObject().Find("Label")->AddComponent<LocalizeText>().parameterName = "scene_version_button";
    update.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    panel.buttonUpdate = &update;
    return panel;
}
