/*
 * Keeps the entries on screen in step with DataManager's players by rebuilding them all instead of
 * changing single ones. The game state's events lead to ClearPlayers, FillPlayers or both, and
 * CreatePlayerItem connects each new entry to OnEntryClicked. That method opens the edit form in
 * edit mode and otherwise raises a select or deselect event for the listening panel. The game
 * state must exist by Awake, since its events are subscribed only there.
 */
#include "menus/PanelPlayerList.h"

#include <string>
#include <utility>

#include "core/GameMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/CanvasMenu.h"
#include "menus/PanelEditPlayer.h"
#include "menus/PlayerListObject.h"
#include "state/DataManager.h"

DataManager* PanelPlayerList::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelPlayerList::Awake() {
    canvasMenu = FindObjectOfType<CanvasMenu>(true);
    if (DataManager* data = Manager()) {
        // An add only empties the list; it stays empty until a later event, such as
        // OnPlayersFullyLoadedDone, fills it again.
        subscriptions_.push_back(data->OnAddPlayer.Subscribe([this] { ClearPlayers(); }));
        subscriptions_.push_back(data->OnEditPlayer.Subscribe([this] { Refresh(); }));
        subscriptions_.push_back(data->OnDeletePlayerDone.Subscribe([this] { Refresh(); }));
        subscriptions_.push_back(data->OnPlayersFullyLoadedDone.Subscribe([this] { Refresh(); }));
    }
}

void PanelPlayerList::Start() {
    if (transformPlayerList) transformPlayerList->SetAnchoredPosition({0, 0});
    // An event may have filled the list before Start, and the content may hold objects from the
    // scene; clearing first avoids double entries.
    ClearPlayers();
    FillPlayers();
    if (toggleEditPlayers)
        toggleChanged_ = toggleEditPlayers->onValueChanged.Subscribe([this](bool on) { ToggleEditPlayers(on); });
    if (buttonNewPlayer) newPlayer_ = buttonNewPlayer->onClick.Subscribe([this] { OnButtonNewPlayerClick(); });
}

void PanelPlayerList::OnDestroy() {
    // The subscriptions are harmless once the game state is gone.
    subscriptions_.clear();
    toggleChanged_.Reset();
    newPlayer_.Reset();
}

void PanelPlayerList::FillPlayers() {
    DataManager* data = Manager();
    // A missing game state counts as having no players: the hint shows and the edit switch is
    // locked.
    const bool any = data && !data->playersAll.empty();
    if (toggleEditPlayers) toggleEditPlayers->SetInteractable(any);
    if (emptyHint) emptyHint->SetActive(!any);
    if (data)
        for (const auto& player : data->playersAll) CreatePlayerItem(player);
    // Undoes Hide, so each refill also makes a hidden list visible again.
    gameObject().SetActive(true);
    engine::Log::Info("PanelPlayerList : " + std::to_string(playerListObjects.size()) + " players");
    // Raised last, so that listeners find the finished entry list.
    OnPlayersFilled();
}

void PanelPlayerList::ClearPlayers() {
    if (transformPlayerList) {
        auto& content = transformPlayerList->gameObject();
        for (const auto& child : content.children()) {
            // Out of the layout and the raycast now; freed at the end of the frame.
            child->SetActive(false);
            Destroy(child.get());
        }
    }
    playerListObjects.clear();
    // The new entries start without marks, so the stored selection has to go with the old ones.
    if (DataManager* data = Manager()) data->playersSelected.clear();
}

void PanelPlayerList::Refresh() {
    ClearPlayers();
    FillPlayers();
}

void PanelPlayerList::CreatePlayerItem(const PlayerPtr& player) {
    if (!prefabPlayerListObject || !transformPlayerList || !player) return;
    auto& entry = Instantiate(prefabPlayerListObject, &transformPlayerList->gameObject());
    // Named by the stored id, so that tests and the bot find a player's entry.
    entry.SetName("Player " + std::to_string(player->id));
    auto* item = entry.GetComponent<PlayerListObject>();
    // An object without a PlayerListObject stays under the content but is not listed, so shaking
    // and GetPlayerListObject pass it by.
    if (!item) return;
    playerListObjects.emplace_back(item);
    // The callback holds its own pointer to the player, so the click reports this player even
    // after playersAll has been replaced.
    item->Init(player, [this, player](bool entrySelected) { OnEntryClicked(player, entrySelected); });
    // A rebuild keeps edit mode: the new entries wobble too.
    item->Shake(isEditMode);
}

void PanelPlayerList::OnEntryClicked(const PlayerPtr& player, bool entrySelected) {
    // Edit mode goes first: a click then opens the form whether or not the entry is selected, and
    // the selection stays as it is.
    if (isEditMode)
        ShowPanelEdit(player);
    else if (entrySelected)
        OnPlayerObjectDeselect(player);
    else
        OnPlayerObjectClicked(player);
}

void PanelPlayerList::SetPanel(const std::string& panelTitle) {
    title = panelTitle;
    SetTitle(title);
}

void PanelPlayerList::SetTitle(const std::string& text) {
    if (textInfo) textInfo->SetText(text);
}

void PanelPlayerList::Hide() { gameObject().SetActive(false); }

void PanelPlayerList::ToggleEditPlayers(bool isOn) {
    isEditMode = isOn;
    DataManager* data = Manager();
    // The edit text goes through SetTitle, not SetPanel, so the stored purpose title survives and
    // returns when the switch goes off. Without a game state the purpose title simply stays.
    SetTitle(isOn && data ? data->translation.component_playerscrollview_title_edit : title);
    for (const auto& item : playerListObjects)
        if (item) item->Shake(isOn);
}

void PanelPlayerList::ShowPanelEdit(const PlayerPtr& player) {
    if (panelEdit) panelEdit->Show(player);
    // Its change notification ends edit mode.
    if (toggleEditPlayers) toggleEditPlayers->SetIsOn(false);
}

void PanelPlayerList::OnButtonNewPlayerClick() {
    if (canvasMenu) canvasMenu->ShowPanelNewPlayer();
}

void PanelPlayerList::OnPlayerObjectClicked(const PlayerPtr& player) { OnPlayerClicked(player); }

void PanelPlayerList::OnPlayerObjectDeselect(const PlayerPtr& player) { OnPlayerDeselect(player); }

PlayerListObject* PanelPlayerList::GetPlayerListObject(const Player& player) const {
    for (const auto& item : playerListObjects)
        if (item && item->player && item->player->id == player.id) return item.get();
    return nullptr;
}
