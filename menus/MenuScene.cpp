/*
 * Assembles the "Menu" scene and connects panels that otherwise do not know each other. The header
 * and the player list come first, then the purpose panels, which are given the list, and last the
 * pop-ups, which go on the canvas above the safe area. After that the builder fills the panels'
 * callbacks: the header opens the help, and the start panel reaches the message pop-up, the camera
 * and the permission pop-up through them. These callbacks outlive the builder, so they hold Refs
 * and test them before use.
 */
#include "menus/MenuScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/CanvasMenu.h"
#include "menus/EditPlayerBuilder.h"
#include "menus/MenuBindings.h"
#include "menus/MenuLook.h"
#include "core/ARPlatform.h"
#include "menus/PanelCameraPermission.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PanelHeader.h"
#include "menus/PanelPlayerList.h"
#include "menus/PanelStartGame.h"
#include "menus/PlayerListBuilder.h"
#include "menus/StartGameBuilder.h"
#include "menus/scoreboard/PanelScoresBuilder.h"
#include "menus/settings/PanelSettingsBuilder.h"
#include "widgets/PanelHelp.h"
#include "widgets/PanelMessage.h"
#include "widgets/WidgetArt.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetPalette.h"

using namespace engine;
using W = WidgetFactory;
namespace P = WidgetPalette;

namespace {

constexpr float kMargin = 24;
constexpr float kHeaderHeight = 120;

PanelHeader& BuildHeader(GameObject& parent) {
    Image& banner = W::Panel(parent, "PanelHeader", P::Orange, 40);
    banner.SetShadow({0, 8}, P::DeepOrange);
    RectTransform& rt = W::Rect(banner.gameObject());
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetAnchoredPosition({0, kMargin});
    rt.SetSizeDelta({-2 * kMargin, kHeaderHeight});
    auto& header = banner.gameObject().AddComponent<PanelHeader>();

    Button& back = MenuLook::IconButton(banner.gameObject(), "Button Back", "sprite_icon_back", 96);
    W::Rect(back.gameObject()).SetBox({0, 0.5f}, {16, -2}, {96, 96});
    Button& help = MenuLook::IconButton(banner.gameObject(), "Button Help", "sprite_icon_help", 96);
    W::Rect(help.gameObject()).SetBox({1, 0.5f}, {-16, -2}, {96, 96});
    Text& title = W::Label(banner.gameObject(), "Title", "", 66, Color::White(), TextAnchor::MiddleCenter, true);
    // The 140 on both sides keeps the title clear of the buttons, which reach 16 + 96 = 112
    // inwards. A long title shrinks from 66 to no less than 30, since it may not wrap.
    W::Rect(title.gameObject()).Stretch(140, 0, 140, 6);
    title.SetShadow({0, 4}, P::DeepOrange);
    title.SetWrap(false);
    title.SetBestFit(true, 30);
    header.title = &title;
    header.buttonBack = &back;
    header.buttonHelp = &help;
    return header;
}

} // namespace

void BuildMenuScene() {
    const MenuLook::Screen screen = MenuLook::MakeScreen();
    GameObject& canvasObject = *screen.canvas;
    GameObject& safe = *screen.safe;
    MenuBindings& bindings = *screen.bindings;
    auto& menu = canvasObject.AddComponent<CanvasMenu>();
    PanelHeader& header = BuildHeader(safe);
    menu.panelHeader = &header;
    // One margin above the header and one below: 120 + 2 * 24 = 168. The list and the purpose area
    // both start at this height, so they line up.
    const float top = kHeaderHeight + 2 * kMargin;
    PanelPlayerList& list = PlayerListBuilder::Build(safe, top, kMargin);
    menu.panelPlayerList = &list;

    // The purpose panels share the area beside the player list; one is shown.
    GameObject& area = W::Node("Purpose Area", safe);
    // The left inset is the list's width plus two margins, one outside the list and one between it
    // and the area.
    W::Rect(area).Stretch(PlayerListBuilder::kWidth + 2 * kMargin, top, kMargin, kMargin);
    menu.panelStartGame = &StartGameBuilder::Build(area, list);
    // The scoreboard and the settings panel come from their own builders.
    menu.panelScores = &BuildPanelScores(area, list);
    menu.panelSettings = &BuildPanelSettings(area, list);

    // The pop-ups lie over everything, the safe area included.
    PanelEditPlayer& form = EditPlayerBuilder::Build(canvasObject, bindings);
    // The menu and the player list share this one form, so both open the same pop-up.
    menu.panelEditPlayer = &form;
    list.panelEdit = &form;
    PanelHelp& help = PanelHelp::Build(canvasObject);
    PanelMessage& message = PanelMessage::Build(canvasObject);
    PanelCameraPermission& permission = PanelCameraPermission::Build(canvasObject);

    Ref<PanelHelp> helpRef = &help;
    Ref<PanelMessage> messageRef = &message;
    header.showHelp = [helpRef] {
        if (helpRef) helpRef->Show();
    };
    menu.panelStartGame->panelMessage = [messageRef](const std::string& title, const std::string& text,
                                                     const std::string& button, PanelStartGame::MessageAction action) {
        if (messageRef) messageRef->Show(title, text, button, std::move(action));
    };
    // The camera step of the printed-board game, through the platform's camera.
    Ref<PanelCameraPermission> permissionRef = &permission;
    Ref<PanelStartGame> startRef = menu.panelStartGame;
    // Shared by the two camera callbacks below, which keep it alive after this function returns.
    // The check writes the state and the request reads it, so the check has to run first: if it
    // finds NoDevice, it returns false and the pop-up then names the missing camera. Without a
    // check the state is still Usable and the pop-up gives no reason.
    auto camera = std::make_shared<ARPlatform::CameraState>(ARPlatform::CameraState::Usable);
    menu.panelStartGame->hasCameraPermission = [camera] {
        *camera = ARPlatform::CheckCamera();
        return *camera == ARPlatform::CameraState::Usable;
    };
    // The start buttons go off while the pop-up is open; its Hide turns them on again if players
    // are chosen. The pop-up shows the state of the last check, not the outcome of the request
    // made here.
    menu.panelStartGame->requestCameraPermission = [camera, permissionRef, startRef] {
        ARPlatform::RequestCameraPermission();
        if (startRef) startRef->EnableStartButtons(false);
        if (permissionRef) permissionRef->Show(*camera);
    };
    menu.panelStartGame->initialiseTracking = [] { ARPlatform::InitialiseTracking(); };
    // Listed from the topmost pop-up down, the reverse of the order in which they were built. Each
    // entry returns true when it has hidden a visible pop-up and false when there was nothing to
    // close, so the caller can tell whether something happened. Closing goes through Hide, which
    // for the camera pop-up also restores the start buttons.
    menu.closePopups = {[permissionRef] {
                            if (!permissionRef || !permissionRef->IsShown()) return false;
                            permissionRef->Hide();
                            return true;
                        },
                        [messageRef] {
                            if (!messageRef || !messageRef->IsShown()) return false;
                            messageRef->Hide();
                            return true;
                        },
                        [helpRef] {
                            if (!helpRef || !helpRef->IsShown()) return false;
                            helpRef->Hide();
                            return true;
                        }};
}
