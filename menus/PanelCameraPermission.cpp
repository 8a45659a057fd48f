/*
 * Tells the player why the camera cannot be used and gives the start buttons back on closing.
 * Build creates the pop-up and sets its fields, Start connects the button to Hide, and Show fills
 * in the texts before the panel appears.
 */
#include "menus/PanelCameraPermission.h"

#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/PanelStartGame.h"
#include "state/DataManager.h"
#include "state/LocalizeText.h"
#include "widgets/MoveContentOnClick.h"
#include "widgets/PopupFrame.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
namespace P = WidgetPalette;
using W = WidgetFactory;

// Looks the start panel up on first use and keeps it; an empty reference leads to a new search.
// The result is null when the scene has none.
PanelStartGame* PanelCameraPermission::StartPanel() {
    if (!panelStartGame_) panelStartGame_ = FindObjectOfType<PanelStartGame>(true);
    return panelStartGame_.get();
}

void PanelCameraPermission::Start() {
    if (button) click_ = button->onClick.Subscribe([this] { Hide(); });
}

void PanelCameraPermission::Show(ARPlatform::CameraState state) {
    auto* data = FindObjectOfType<DataManager>(true);
    if (data) {
        // The texts are read at each Show, so they follow the language then in use. Usable yields
        // an empty reason, which also clears one left from an earlier call. Without a DataManager
        // the pop-up still opens, with its texts unchanged.
        const Translation& t = data->translation;
        if (textInfo) textInfo->SetText(t.scene_playerselection_popup_camera_permission);
        if (textReason)
            textReason->SetText(state == ARPlatform::CameraState::NoDevice     ? t.scene_playerselection_popup_camera_missing
                                : state == ARPlatform::CameraState::CannotOpen ? t.scene_playerselection_popup_camera_unavailable
                                                                              : std::string());
    }
    SetShown(true);
}

void PanelCameraPermission::Hide() {
    // The buttons come back only if at least one player card is chosen; with an empty list they
    // stay off.
    if (PanelStartGame* start = StartPanel()) start->EnableStartButtons(!start->currentPlayerCards.empty());
    SetShown(false);
}

PanelCameraPermission& PanelCameraPermission::Build(GameObject& canvas) {
    const auto parts = PopupFrame::Build(canvas, "PanelCameraPermission", {1100, 680}, P::Blue);
    auto& panel = parts.root->AddComponent<PanelCameraPermission>();
    panel.animator = parts.animator;
    PopupFrame::HeaderTitle(parts, "scene_playerselection_popup_camera_title");
    GameObject& icon = W::Node("Icon", *parts.body);
    W::Rect(icon).SetBox({0, 0.5f}, {0, 0}, {150, 150});
    auto& iconImage = icon.AddComponent<Image>();
    iconImage.SetSprite(Resources::LoadSprite("sprite_icon_camera"));
    iconImage.SetRaycastTarget(false);
    Text& info = W::Label(*parts.body, "Info", "", 36, P::Ink, TextAnchor::LowerLeft);
    W::Rect(info.gameObject()).Stretch(190, 0, 0, 0);
    // Stretch comes first and the anchors then narrow the label to the upper 55 % of the body; the
    // reason below starts at 60 %. The inset of 190 is the icon's 150 plus a gap of 40.
    W::Rect(info.gameObject()).SetAnchors({0, 0}, {1, 0.55f});
    info.SetBestFit(true, 24);
    panel.textInfo = &info;
    Text& reason = W::Label(*parts.body, "Reason", "", 34, P::DeepOrange, TextAnchor::UpperLeft);
    W::Rect(reason.gameObject()).Stretch(190, 0, 0, 0);
    W::Rect(reason.gameObject()).SetAnchors({0, 0.6f}, {1, 1});
    reason.SetBestFit(true, 22);
    panel.textReason = &reason;
    Button& ok = W::MakeButton(*parts.card, "Button", "", P::Green, 40);
    W::Rect(ok.gameObject()).SetBox({0.5f, 1}, {0, -36}, {360, 96});
    ok.gameObject().AddComponent<MoveContentOnClick>().pixelsToMove = 4;
    if (GameObject* label = ok.gameObject().Find("Label")) label->AddComponent<LocalizeText>().parameterName = "button_ok";
    panel.button = &ok;
    return panel;
}
