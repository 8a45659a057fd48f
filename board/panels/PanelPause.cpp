/*
 * Stops and resumes the game as one unit: Show sets the pause flag, locks the camera and sets the
 * time scale to 0, and Hide takes all three back. Both return at once when the panel is already in
 * the wanted state, so repeated calls do not stack up. Quitting goes through Hide before the scene
 * changes, and OnDestroy restores time and camera if the panel is torn down while open.
 */
#include "board/panels/PanelPause.h"

#include "board/TouchCamera.h"
#include "core/SceneNames.h"
#include "state/DataManager.h"
#include "widgets/PanelTabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

DataManager* PanelPause::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelPause::LockCamera(bool lock) {
    // One lock is matched by one release: when Hide has already given the lock back, the call from
    // OnDestroy ends here.
    if (lock == holdsLock_) return;
    holdsLock_ = lock;
    if (auto* camera = FindObjectOfType<TouchCamera>(true)) camera->LockCamera(lock);
}

void PanelPause::Awake() {
    PopupPanel::Awake();
    if (buttonPause) subscriptions_.push_back(buttonPause->onClick.Subscribe([this] { Show(); }));
    if (buttonContinue) subscriptions_.push_back(buttonContinue->onClick.Subscribe([this] { OnButtonContinueClick(); }));
    if (buttonInfo) subscriptions_.push_back(buttonInfo->onClick.Subscribe([this] { OnButtonInfoClick(); }));
    if (buttonQuit) subscriptions_.push_back(buttonQuit->onClick.Subscribe([this] { OnButtonQuitClick(); }));
    SetShown(false);
    SetAvailable(false);
}

void PanelPause::OnDestroy() {
    subscriptions_.clear();
    // Never leave the next scene frozen.
    if (timeStopped_) engine::Time::SetTimeScale(1);
    timeStopped_ = false;
    LockCamera(false);
}

void PanelPause::Update() {
    if (!backKeyOpens || !engine::Input::BackPressed()) return;
    // One press goes back one step: with the information open, the first press returns to the
    // pause menu and the second resumes the game.
    if (!IsShown()) {
        Show();
    } else if (panelTabs && panelTabs->IsShown()) {
        panelTabs->Hide();  // back from the information to the pause menu
    } else {
        Hide();
    }
}

void PanelPause::SetAvailable(bool available) {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(available);
}

void PanelPause::Show() {
    if (IsShown()) return;
    SetAvailable(true);
    if (DataManager* data = Data()) data->Pause(true);
    LockCamera(true);
    engine::Time::SetTimeScale(0);
    timeStopped_ = true;
    SetShown(true);
}

void PanelPause::Hide() {
    if (!IsShown()) return;
    // The tabs close along with the panel, so the next pause starts at the menu and not at the
    // information.
    if (panelTabs && panelTabs->IsShown()) panelTabs->Hide();
    if (DataManager* data = Data()) data->Pause(false);
    LockCamera(false);
    engine::Time::SetTimeScale(1);
    timeStopped_ = false;
    SetShown(false);
    SetAvailable(false);
}

void PanelPause::SetOffered(bool offered) {
    // If the panel is up at this moment, closing it hands back time, pause flag and camera.
    // Otherwise Hide returns at once.
    if (!offered) Hide();
    backKeyOpens = offered;
    if (buttonPause) buttonPause->gameObject().SetActive(offered);
}

void PanelPause::OnButtonContinueClick() { Hide(); }

void PanelPause::OnButtonInfoClick() {
    if (panelTabs) panelTabs->Show();
}

void PanelPause::OnButtonQuitClick() {
    if (!IsShown()) return;
    // This comes before the scene change, so that the menu does not start with time at 0.
    Hide();
    DataManager* data = Data();
    if (data) {
        data->StopFullQuestion();
        // The answers of this game changed the players' counts in memory only;
        // loading the players again forgets them.
        data->LoadData();
    }
    // MENU is preferred and MAINMENU is taken when there is no such scene. A failed load is
    // logged, with the pause already lifted.
    const char* scene = engine::SceneManager::HasScene(SceneNames::MENU) ? SceneNames::MENU : SceneNames::MAINMENU;
    if (!engine::SceneManager::LoadScene(scene))
        engine::Log::Error(std::string("CATCH : PanelPause - OnButtonQuitClick : cannot load ") + scene);
}
