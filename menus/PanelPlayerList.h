#pragma once
// The player list of the "Menu" scene: one entry per stored player (it always
// mirrors DataManager.playersAll and rebuilds whenever that list changes), a
// new-player button and an edit-mode switch. The list decides nothing about
// selection: it reports clicks through OnPlayerClicked and OnPlayerDeselect,
// and the purpose panel that listens (start panel, scoreboard, settings) marks
// entries through GetPlayerListObject(player)->SetSelected(...). In edit mode a
// click opens the edit form instead.
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class CanvasMenu;
class DataManager;
class PanelEditPlayer;
class PlayerListObject;

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
class Toggle;
} // namespace engine

class PanelPlayerList : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<PanelEditPlayer> panelEdit;
    engine::Ref<engine::Text> textInfo;
    // Builds one entry (an object carrying a PlayerListObject) under the parent.
    engine::Template prefabPlayerListObject;
    // The parent of the entries: the content of a scrolling view.
    engine::Ref<engine::RectTransform> transformPlayerList;
    engine::Ref<engine::Toggle> toggleEditPlayers;
    // Bound to OnButtonNewPlayerClick.
    engine::Ref<engine::Button> buttonNewPlayer;
    // Shown while there is no player.
    engine::Ref<engine::GameObject> emptyHint;

    // ---- state ----
    engine::Ref<CanvasMenu> canvasMenu;
    // The purpose title, restored when edit mode ends.
    std::string title;
    std::vector<engine::Ref<PlayerListObject>> playerListObjects;
    bool isEditMode = false;

    // ---- events ----
    // An entry that is not selected was clicked outside edit mode.
    engine::Event<const PlayerPtr&> OnPlayerClicked;
    // A selected entry was clicked outside edit mode.
    engine::Event<const PlayerPtr&> OnPlayerDeselect;
    // Raised at the end of every FillPlayers. The scoreboard and the settings
    // panel hide their player card on it (the list shows no selection then).
    engine::Event<> OnPlayersFilled;

    // Finds the scene's CanvasMenu and subscribes to the game state's player events.
    void Awake() override;
    // Scroll content back to its origin, ClearPlayers, FillPlayers, and the
    // edit-mode switch wired to ToggleEditPlayers.
    void Start() override;
    void OnDestroy() override;

    // One entry per player of DataManager.playersAll, in list order; the edit
    // switch is interactable only when there is a player.
    void FillPlayers();
    // Destroys every entry (at the end of the frame), empties the entry list
    // and DataManager.playersSelected: every rebuild drops all marks.
    void ClearPlayers();
    void Refresh();
    void CreatePlayerItem(const PlayerPtr& player);
    // Stores the purpose title and shows it.
    void SetPanel(const std::string& panelTitle);
    // Shows a text in the title line without storing it.
    void SetTitle(const std::string& text);
    void Hide();
    void ToggleEditPlayers(bool isOn);
    // Opens the edit form for the player and ends edit mode.
    void ShowPanelEdit(const PlayerPtr& player);
    void OnButtonNewPlayerClick();
    void OnPlayerObjectClicked(const PlayerPtr& player);
    void OnPlayerObjectDeselect(const PlayerPtr& player);
    // The first entry whose player has the same id (after a reload the
    // player objects are new, the ids stay); null when there is none.
    PlayerListObject* GetPlayerListObject(const Player& player) const;

private:
    DataManager* Manager();
    void OnEntryClicked(const PlayerPtr& player, bool entrySelected);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
    engine::Subscription toggleChanged_, newPlayer_;
};
