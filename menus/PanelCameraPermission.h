#pragma once
// The notice of the game start menu that the game on the printed board needs
// the camera: shown when the AR button's camera step finds no camera it may
// use. Its text asks for the camera; on the desktop a second line says what is
// wrong (no camera found, or it does not open). Closing it makes the start
// buttons available again, but only while a card is in place: the players
// may have been cleared while it was up.
#include "core/ARPlatform.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

class PanelStartGame;

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class PanelCameraPermission : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::Text> textInfo;    // the request for the camera
    engine::Ref<engine::Text> textReason;  // what is wrong with the camera, when the platform knows
    engine::Ref<engine::Button> button;    // closes the notice

    void Start() override;
    void Show(ARPlatform::CameraState state = ARPlatform::CameraState::Denied);
    void Hide();

    // The notice "PanelCameraPermission" under a canvas, hidden.
    static PanelCameraPermission& Build(engine::GameObject& canvas);

private:
    PanelStartGame* StartPanel();
    engine::Ref<PanelStartGame> panelStartGame_;
    engine::Subscription click_;
};
