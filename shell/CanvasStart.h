#pragma once
// The start screen ("Login"): waits until no database job runs, loads every
// player (or takes the launch's preload, StartUpPreload), then opens the main menu when there is at least one. A new family
// sees the screen itself: a welcome, an information button and a start button
// that opens the main menu (where the first player is made). When the
// family's database was unusable and kept aside, or the start found a problem
// it goes on with (a full disk), the screen says so once before anything else
// happens.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DataManager;
class PanelHelp;
class PanelMessage;
namespace engine {
class Animator;
class Button;
} // namespace engine

class CanvasStart : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<PanelHelp> panelHelp;
    engine::Ref<PanelMessage> panelMessage;
    engine::Ref<engine::Animator> imageBlackAnimator;
    engine::Ref<engine::Button> buttonInfo, buttonStart;

    // Subscribes to the game-state manager's OnPlayersFullyLoadedDone.
    void Awake() override;
    // Hides the help, binds the buttons and starts waiting for the database.
    void Start() override;
    void OnDestroy() override;

    void OnPlayersFullyLoadedDone();
    void OnButtonInfo();
    // Opens the main menu; false (logged, the screen stays) when there is none.
    bool OnButtonStart();

    // The start screen is showing (the cover went).
    bool IsRevealed() const { return revealed_; }

private:
    DataManager* Manager();
    engine::Task LoadWhenIdle();
    void Reveal();
    // Opens the main menu, telling it whether the players were loaded just now (so it need not reload).
    bool OpenMainMenu(bool freshLoad);
    // Shows what the family must hear about the start, once; true when there was something.
    bool TellStartProblems();
    // The next message to tell, or on when all were read.
    void TellNext();

    engine::Ref<DataManager> dataManager_;
    engine::Subscription loaded_, info_, start_;
    std::vector<std::pair<std::string, std::string>> toTell_;  // title, text
    bool revealed_ = false;
    bool loadHandled_ = false;
    bool leaving_ = false;
};
