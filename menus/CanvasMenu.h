#pragma once
// The controller of the "Menu" scene. The scene is opened for one of four
// purposes, read from DataManager.gameMode when it starts: it gives the
// player list its title and shows the purpose's panel (the start panel for
// practice and the board game, the scoreboard, or the parents' settings).
// The three purpose panels are inactive until then; showing one is
// activating it, and each panel does its own set-up on that first
// activation. It also opens the edit form empty for the list's new-player
// button, and closes the topmost pop-up for the back key.
#include <functional>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

class DataManager;
class PanelEditPlayer;
class PanelHeader;
class PanelPlayerList;
class PanelStartGame;

namespace engine {
class GameObject;
}

class CanvasMenu : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<PanelHeader> panelHeader;
    engine::Ref<PanelPlayerList> panelPlayerList;
    // The scoreboard and the settings panel, as their builders made them.
    engine::Ref<engine::GameObject> panelSettings;
    engine::Ref<engine::GameObject> panelScores;
    engine::Ref<PanelStartGame> panelStartGame;
    engine::Ref<PanelEditPlayer> panelEditPlayer;
    // The scene's other pop-ups for the back key (help, messages): each
    // closes its pop-up and returns true when it was open.
    std::vector<std::function<bool()>> closePopups;

    // A game or run still in progress when "Menu" opens was left (the pause
    // panel's quit, practice's switch of player): its answers were counted in
    // the players' statistics in memory only, so every player is loaded again
    // from the store (once no job runs) and the abandoned counts are gone.
    void Awake() override;
    void Start() override;

    // The empty create form (the list's new-player button).
    void ShowPanelNewPlayer();
    // Closes the topmost open pop-up of the scene (avatar chooser, delete
    // confirmation, edit form, help); false when none was open.
    bool CloseTopPopup();

    // The list title's translation key for a purpose; empty for any other value.
    static std::string ListTitleKey(GameMode mode);
    // The header title's translation key for a purpose; empty for any other value.
    static std::string HeaderTitleKey(GameMode mode);

private:
    DataManager* Manager();
    engine::Task ReloadWhenIdle();
    bool reloadAfterGame_ = false;
    engine::Ref<DataManager> dataManager_;
};
