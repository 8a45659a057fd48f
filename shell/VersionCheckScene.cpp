/*
 * Puts the version check screen together from the shared start screen parts and the update panel,
 * then connects them to the component that runs the check.
 */
#include "shell/VersionCheckScene.h"

#include "shell/CanvasVersionCheck.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "shell/PanelUpdate.h"
#include "shell/StartScreen.h"
#include "widgets/PanelHelp.h"

void BuildVersionCheckScene() {
    auto parts = StartScreen::Begin();
    PanelUpdate& update = PanelUpdate::Build(*parts.content);
    // Comes after the panel is built and fills in the cover, button and help that the gate is
    // given below.
    StartScreen::Finish(parts);

    auto& gate = parts.canvas->AddComponent<CanvasVersionCheck>();
    gate.buttonInfo = parts.buttonInfo;
    gate.panelHelp = parts.panelHelp;
    gate.panelUpdate = &update;
    gate.imageBlackAnimator = parts.cover;
    gate.answerTimeoutSeconds = 15;
}
