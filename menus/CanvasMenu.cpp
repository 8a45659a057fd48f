/*
 * Sets up the menu scene for the purpose held in DataManager and answers its back key. Awake notes
 * whether a game was still going on; Start then begins a reload if needed, titles the player list
 * and activates the panel that fits the mode. The reload runs as a task over several frames, so
 * the panels appear without waiting for it. CloseTopPopup works apart from this, closing one
 * pop-up per call.
 */
#include "menus/CanvasMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "menus/PanelChooseAvatar.h"
#include "menus/PanelConfirmDelete.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PanelPlayerList.h"
#include "menus/PanelStartGame.h"
#include "state/DataManager.h"
#include "store/DBManager.h"

// Looked up on first need and kept; while none is found, each call searches again and may return
// null.
DataManager* CanvasMenu::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

std::string CanvasMenu::ListTitleKey(GameMode mode) {
    switch (mode) {
    case GameMode::SETTINGS: return "component_playerscrollview_title_settings";
    case GameMode::SCOREBOARD: return "component_playerscrollview_title_scoreboard";
    case GameMode::EXERCISE: return "component_playerscrollview_title_practicegame";
    case GameMode::PLAY: return "component_playerscrollview_title_boardgame";
    default: return {};
    }
}

std::string CanvasMenu::HeaderTitleKey(GameMode mode) {
    switch (mode) {
    case GameMode::SETTINGS: return "scene_start_button_parents";
    case GameMode::SCOREBOARD: return "scene_start_button_score";
    case GameMode::EXERCISE: return "scene_start_button_practice";
    case GameMode::PLAY: return "scene_start_button_play";
    default: return {};
    }
}

void CanvasMenu::Awake() {
    // Before the scene-loaded notice ends the game, whether one was going on.
    DataManager* data = Manager();
    reloadAfterGame_ = data && data->IsGameStarted();
}

// Checks once a frame until the store's job count is down to zero, because a job still running
// could deliver into the list being rebuilt. The manager is fetched anew after every wait, and the
// task ends quietly if it or its store is gone.
engine::Task CanvasMenu::ReloadWhenIdle() {
    for (;;) {
        DataManager* data = Manager();
        if (!data || !data->dbManager) co_return;
        if (data->dbManager->threadCounter.load() <= 0) break;
        co_await engine::NextFrame{};
    }
    engine::Log::Info("CanvasMenu : a game was left; loading the players again");
    Manager()->LoadData();
    reloadAfterGame_ = false;
}

void CanvasMenu::Start() {
    if (reloadAfterGame_) StartTask(ReloadWhenIdle());
    DataManager* data = Manager();
    const GameMode mode = data ? data->gameMode : GameMode::NONE;
    const std::string key = ListTitleKey(mode);
    // Also covers a missing DataManager: the mode is then NONE, whose key is empty, so data is not
    // null below this return.
    if (key.empty()) {
        engine::Log::Error("ERROR in CanvasMenu.Start: GameMode not recognized");
        return;
    }
    if (panelPlayerList) panelPlayerList->SetPanel(data->translation.GetParameterValue(key));
    engine::GameObject* shown = nullptr;
    if (mode == GameMode::SETTINGS) shown = panelSettings.get();
    if (mode == GameMode::SCOREBOARD) shown = panelScores.get();
    // Practice and the board game share the start panel. It is held as a component, so its game
    // object is what gets activated.
    if (mode == GameMode::EXERCISE || mode == GameMode::PLAY)
        shown = panelStartGame ? &panelStartGame->gameObject() : nullptr;
    if (shown) shown->SetActive(true);
}

void CanvasMenu::ShowPanelNewPlayer() {
    if (panelEditPlayer) panelEditPlayer->Show(nullptr);
}

// Goes from the top layer down: the avatar chooser and the delete confirmation open over the form,
// so they are tested before it. With the chooser open over the form, the first back press closes
// the chooser and the second the form.
bool CanvasMenu::CloseTopPopup() {
    if (panelEditPlayer) {
        auto& form = *panelEditPlayer;
        if (form.panelChooseAvatar && form.panelChooseAvatar->IsShown()) {
            form.panelChooseAvatar->Hide();
            return true;
        }
        if (form.panelConfirmDelete && form.panelConfirmDelete->IsShown()) {
            // Goes through the form's own cancel handler, the same one the Cancel button calls,
            // instead of hiding the panel directly.
            form.OnButtonConfirmDeleteCancel();
            return true;
        }
        if (form.IsShown()) {
            form.Close();
            return true;
        }
    }
    // Stops at the first callback that returns true, so the order of closePopups is the order of
    // closing. Empty functions are skipped.
    for (const auto& close : closePopups)
        if (close && close()) return true;
    return false;
}
