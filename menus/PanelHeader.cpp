/*
 * Sets the header's title from the game mode and handles the back and help buttons. The back
 * button loads the main menu at once, while the back key is polled in Update and does so only when
 * no pop-up took the press.
 */
#include "menus/PanelHeader.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/CanvasMenu.h"
#include "state/DataManager.h"

DataManager* PanelHeader::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelHeader::Awake() {
    canvasMenu_ = FindObjectOfType<CanvasMenu>(true);
    DataManager* data = Manager();
    if (!data || !title) return;
    const std::string key = CanvasMenu::HeaderTitleKey(data->gameMode);
    if (!key.empty()) title->SetText(data->translation.GetParameterValue(key));
}

void PanelHeader::Start() {
    if (buttonBack) back_ = buttonBack->onClick.Subscribe([this] { OnButtonBackClick(); });
    if (buttonHelp) help_ = buttonHelp->onClick.Subscribe([this] { OnButtonHelpClick(); });
}

void PanelHeader::Update() {
    if (!engine::Input::BackPressed()) return;
    // One press closes one pop-up; without this return the same press would also leave the scene.
    // Without a CanvasMenu the key goes straight to the main menu.
    if (canvasMenu_ && canvasMenu_->CloseTopPopup()) return;
    OnButtonBackClick();
}

void PanelHeader::OnDestroy() {
    back_.Reset();
    help_.Reset();
}

void PanelHeader::OnButtonBackClick() {
    if (DataManager* data = Manager()) data->LoadScene(SceneNames::MAINMENU);
}

void PanelHeader::OnButtonHelpClick() {
    if (showHelp) showHelp();
}
