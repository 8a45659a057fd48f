#pragma once
// The controller of the "MainMenu" scene: four purpose buttons (practice,
// board game, scoreboard, the parents' settings), each recording its purpose
// in DataManager.gameMode and opening "Menu". Before its first frame it sets
// the purpose to none, waits until the store runs no job (and its set-up is
// over, so the scene also works when it is opened right after "BigBang"),
// then reloads every player and plays the menu's entrance. Opened by the start
// screen right after its complete load (DataManager.playersFreshForMainMenu),
// it keeps the players it was given and shows itself still, without the
// entrance, so that the launch ends on a still menu at once.
#include "core/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class DataManager;
class PanelHelpMainMenu;

namespace engine {
class Animator;
}

class CanvasMainMenu : public engine::Component {
public:
    // Configured: the menu's animator, with the trigger "Show" (its entrance).
    engine::Ref<engine::Animator> animator;
    // Configured: the help pop-up, which the back key closes.
    engine::Ref<PanelHelpMainMenu> panelHelp;

    void Start() override;
    void Update() override;

    void OnButtonPlayClick();
    void OnButtonExerciseClick();
    void OnButtonScoreClick();
    void OnButtonSettingsClick();

    // The players were asked for, or handed over loaded (the wait for the store is over).
    bool IsDataRequested() const { return dataRequested_; }

private:
    DataManager* Manager();
    void Open(GameMode mode);
    engine::Task LoadDataWhenIdle();

    engine::Ref<DataManager> dataManager_;
    bool dataRequested_ = false;
};
