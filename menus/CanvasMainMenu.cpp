#include "menus/CanvasMainMenu.h"

#include <utility>

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "state/DataManager.h"
#include "store/DBManager.h"
#include "widgets/PanelHelpMainMenu.h"

DataManager* CanvasMainMenu::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void CanvasMainMenu::Start() {
    DataManager* data = Manager();
    if (!data) {
        engine::Log::Error("CanvasMainMenu - Start : no DataManager; open the menus after BigBang");
        return;
    }
    data->gameMode = GameMode::NONE;
    StartTask(LoadDataWhenIdle());
}

void CanvasMainMenu::Update() {
    if (engine::Input::BackPressed() && panelHelp && panelHelp->IsShown()) panelHelp->Hide();
}

engine::Task CanvasMainMenu::LoadDataWhenIdle() {
    // Straight from the start screen's complete load, the roster already shows
    // those players: reading them again would only build it twice. The menu
    // then stands still from its first picture: it replaces the start's plain
    // cover, and a family that just launched wants to tap, not watch.
    if (DataManager* data = Manager(); data && std::exchange(data->playersFreshForMainMenu, false)) {
        engine::Log::Info("CanvasMainMenu : showing the players the start screen loaded");
        dataRequested_ = true;
        co_return;
    }
    // Every other visit reloads the players, once the store is idle: a job
    // still running would deliver into the list being rebuilt.
    for (;;) {
        DataManager* data = Manager();
        if (!data || !data->dbManager) co_return;
        const auto state = data->dbManager->setupState;
        const bool settingUp = state == DBManager::SetupState::NotStarted || state == DBManager::SetupState::Running;
        if (!settingUp && data->dbManager->threadCounter.load() <= 0) break;
        co_await engine::NextFrame{};
    }
    dataRequested_ = true;
    engine::Log::Info("CanvasMainMenu : loading the players");
    Manager()->LoadData();
    if (animator) animator->SetTrigger("Show");
}

void CanvasMainMenu::Open(GameMode mode) {
    DataManager* data = Manager();
    if (!data) return;
    data->gameMode = mode;
    data->LoadScene(SceneNames::MENU);
}

void CanvasMainMenu::OnButtonPlayClick() { Open(GameMode::PLAY); }
void CanvasMainMenu::OnButtonExerciseClick() { Open(GameMode::EXERCISE); }
void CanvasMainMenu::OnButtonScoreClick() { Open(GameMode::SCOREBOARD); }
void CanvasMainMenu::OnButtonSettingsClick() { Open(GameMode::SETTINGS); }
