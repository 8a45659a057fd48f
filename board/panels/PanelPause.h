#pragma once
// Pauses the game: the game-state pause flag, engine time stopped and the
// board camera locked, with continue, information (the tabbed help) and quit
// (back to the menu). Escape (the back key) opens it and closes it again.
//
// Quitting stores nothing of the abandoned game: the players are loaded
// again from the store, so the answers given in memory are forgotten and a
// next game from the same menu books only its own counts.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

#include <vector>

namespace engine {
class Button;
}

class DataManager;
class PanelTabs;

class PanelPause : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<PanelTabs> panelTabs;
    engine::Ref<engine::Button> buttonPause;  // the board's edge button that opens the panel
    engine::Ref<engine::Button> buttonContinue, buttonInfo, buttonQuit;
    // Escape opens the panel (off where another screen handles the back key).
    bool backKeyOpens = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Show();
    void Hide();
    // Whether pausing is offered at all: off once the game is over, where it
    // means nothing (the edge button goes, the back key no longer opens it).
    void SetOffered(bool offered);
    void OnButtonContinueClick();
    void OnButtonInfoClick();
    void OnButtonQuitClick();

private:
    DataManager* Data();
    void LockCamera(bool lock);
    void SetAvailable(bool available);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
    bool holdsLock_ = false;
    bool timeStopped_ = false;
};
