/*
 * Puts the players clicked in the list on cards in a row of slots and starts a scene with them.
 * List clicks reach AddPlayer and RemovePlayer through subscriptions made in Awake, while the
 * slots they fill are made in Start. currentPlayerCards keeps the cards in slot order and each
 * slot keeps its own isEmpty flag, so the two must change together. Removing a card empties the
 * slots and adds the remaining players again, which closes the gap. The start buttons end in
 * StartGame, which stores the chosen players and then loads the scene.
 */
#include "menus/PanelStartGame.h"

#include <algorithm>

#include "core/Analytics.h"
#include "core/AnalyticsEvents.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/PanelPlayerList.h"
#include "menus/PlayerCard.h"
#include "menus/PlayerCardEmpty.h"
#include "menus/PlayerListObject.h"
#include "state/DataManager.h"


DataManager* PanelStartGame::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

GameMode PanelStartGame::Mode() {
    DataManager* data = Manager();
    return data ? data->gameMode : GameMode::NONE;
}

int PanelStartGame::SlotCount(GameMode mode) { return mode == GameMode::PLAY ? 4 : 1; }

void PanelStartGame::Awake() {
    if (!panelPlayerList) panelPlayerList = FindObjectOfType<PanelPlayerList>(true);
    if (DataManager* data = Manager()) {
        for (auto* event : {&data->OnAddPlayer, &data->OnEditPlayer, &data->OnDeletePlayerDone,
                            // A reload of all players rebuilds the list and drops its marks: the cards go too.
                            &data->OnPlayersFullyLoadedDone})
            subscriptions_.push_back(event->Subscribe([this] { ClearPlayerCards(); }));
    }
    if (panelPlayerList) {
        subscriptions_.push_back(
            panelPlayerList->OnPlayerClicked.Subscribe([this](const PlayerPtr& player) { AddPlayer(player); }));
        subscriptions_.push_back(panelPlayerList->OnPlayerDeselect.Subscribe([this](const PlayerPtr& player) {
            if (player) RemovePlayer(*player);
        }));
    }
    if (buttonExercise)
        subscriptions_.push_back(buttonExercise->onClick.Subscribe([this] { OnButtonStartExerciseClick(); }));
    if (buttonNAR) subscriptions_.push_back(buttonNAR->onClick.Subscribe([this] { OnButtonStartNARClick(); }));
    if (buttonAR) subscriptions_.push_back(buttonAR->onClick.Subscribe([this] { OnButtonStartARClick(); }));
}

void PanelStartGame::Start() {
    DataManager* data = Manager();
    // Without a game state Mode gives NONE, so the panel takes its practice form: the exercise
    // button and a single slot.
    const bool board = Mode() == GameMode::PLAY;
    if (buttonExercise) buttonExercise->gameObject().SetActive(!board);
    if (buttonNAR) buttonNAR->gameObject().SetActive(board);
    if (buttonAR) buttonAR->gameObject().SetActive(board);
    if (textTitle && data)
        textTitle->SetText(board ? data->translation.component_player_slots_title_boardgame
                                 : data->translation.component_player_slots_title_practicegame);
    if (playerCardContainer && prefabPlayerCardEmpty) {
        for (int i = 0; i < SlotCount(Mode()); ++i) {
            auto& slot = Instantiate(prefabPlayerCardEmpty, playerCardContainer.get());
            slot.SetName("Slot " + std::to_string(i + 1));
            if (auto* empty = slot.GetComponent<PlayerCardEmpty>()) playerCardsEmpty.emplace_back(empty);
        }
    }
    EnableStartButtons(false);
}

// The callbacks hold a bare this, so they must not outlive the panel.
void PanelStartGame::OnDestroy() { subscriptions_.clear(); }

void PanelStartGame::Show() { gameObject().SetActive(true); }

void PanelStartGame::Hide() { gameObject().SetActive(false); }

void PanelStartGame::MarkInList(const Player& player, bool selected) {
    if (!panelPlayerList) return;
    if (auto* entry = panelPlayerList->GetPlayerListObject(player)) entry->SetSelected(selected);
}

void PanelStartGame::AddPlayer(const PlayerPtr& player, const std::string& animation) {
    if (!player) return;
    // A player already on a card keeps that one card; the list shows it marked again.
    for (const auto& card : currentPlayerCards)
        if (card && card->player && card->player->id == player->id) {
            MarkInList(*player, true);
            return;
        }
    // At the limit the last card makes room. With A, B, C and D on four slots, adding E removes D,
    // puts A, B and C back in slots 1 to 3, and E then finds slot 4 free. With one slot the new
    // player simply takes the place of the old one.
    if (static_cast<int>(currentPlayerCards.size()) >= SlotCount(Mode()) && !currentPlayerCards.empty()) {
        if (auto* last = currentPlayerCards.back().get()) RemovePlayer(*last);
    }
    PlayerCardEmpty* slot = nullptr;
    for (const auto& candidate : playerCardsEmpty)
        if (candidate && candidate->isEmpty) {
            slot = candidate.get();
            break;
        }
    // Before Start has made the slots none is free, and the player is dropped without being marked
    // in the list.
    if (!slot) return;
    MarkInList(*player, true);
    if (PlayerCard* card = slot->AddPlayerCard(player, animation)) {
        // The card's remove button calls back through this pointer, so it must lead to the panel
        // that holds the card in currentPlayerCards.
        card->panelStartGame = this;
        currentPlayerCards.emplace_back(card);
    }
    EnableStartButtons(true);
}

void PanelStartGame::RemovePlayer(const Player& player) {
    for (const auto& card : currentPlayerCards)
        if (card && card->player && card->player->id == player.id) {
            // The call rebuilds currentPlayerCards, which ends the validity of this loop's
            // iterator, so the method must return right after it.
            RemovePlayer(*card);
            return;
        }
    // No card for a marked entry: the list follows the panel.
    MarkInList(player, false);
}

// Takes one card out and closes the gap by refilling the slots. With A, B, C and D shown and B
// removed, moving is C and D, and remaining is A, C and D. B leaves with "Hide", C and D with
// "MoveHide", and A goes without animation. Then A comes back in slot 1 with "Stay", and C and D
// come back in slots 2 and 3 with "MoveShow".
void PanelStartGame::RemovePlayer(PlayerCard& card) {
    const auto it = std::find(currentPlayerCards.begin(), currentPlayerCards.end(), &card);
    // A card that is no longer held here, such as one already taken out, is ignored.
    if (it == currentPlayerCards.end()) return;
    const PlayerPtr removed = card.player;
    if (removed) MarkInList(*removed, false);
    std::vector<int> moving;
    for (auto after = std::next(it); after != currentPlayerCards.end(); ++after)
        if (*after && (*after)->player) moving.push_back((*after)->player->id);
    currentPlayerCards.erase(it);
    // Copied out before ClearPlayerCards empties currentPlayerCards. The order is kept, and since
    // AddPlayer takes the first free slot, it becomes the new slot order.
    std::vector<PlayerPtr> remaining;
    for (const auto& left : currentPlayerCards)
        if (left && left->player) remaining.push_back(left->player);
    ClearPlayerCards(removed ? std::optional<int>(removed->id) : std::nullopt, moving);
    // While the mode is unchanged, these calls do not reach AddPlayer's replacing step: the cards
    // were just cleared and one player fewer comes back.
    for (const auto& player : remaining) {
        const bool moves = std::find(moving.begin(), moving.end(), player->id) != moving.end();
        AddPlayer(player, moves ? "MoveShow" : "Stay");
    }
    if (currentPlayerCards.empty()) EnableStartButtons(false);
}

// Empties the filled slots and picks how each card leaves: "Hide" for the removed player,
// "MoveHide" for those that move up, nothing for the rest. The marks in the list are left alone,
// so a caller that keeps the list must take them off itself.
void PanelStartGame::ClearPlayerCards(std::optional<int> removedId, const std::vector<int>& movingIds) {
    for (const auto& slot : playerCardsEmpty) {
        if (!slot || slot->isEmpty) continue;
        std::string animation;
        const PlayerCard* card = slot->playerCard.get();
        // A slot can count as filled after its card is gone. The id is then -1, and the card
        // checks below keep such a slot from getting an animation.
        const int id = card && card->player ? card->player->id : -1;
        if (card && removedId && id == *removedId)
            animation = "Hide";
        else if (card && std::find(movingIds.begin(), movingIds.end(), id) != movingIds.end())
            animation = "MoveHide";
        slot->RemovePlayerCard(animation);
    }
    currentPlayerCards.clear();
    EnableStartButtons(false);
}

void PanelStartGame::EnableStartButtons(bool status) {
    if (buttonExercise) buttonExercise->SetInteractable(status);
    if (buttonNAR) buttonNAR->SetInteractable(status);
    DataManager* data = Manager();
    // The AR button needs AR support as well, so it can stay disabled while the other buttons are
    // enabled.
    if (buttonAR) buttonAR->SetInteractable(status && data && data->IsARSupported());
}

void PanelStartGame::StartGame(const std::string& sceneName) {
    DataManager* data = Manager();
    if (currentPlayerCards.empty() || !data) return;
    std::vector<PlayerPtr> chosen;
    for (const auto& card : currentPlayerCards)
        if (card && card->player) chosen.push_back(card->player);
    // Stored before the scene is loaded, so the choice is already in place when the new scene
    // starts.
    data->playersSelected = std::move(chosen);
    data->LoadScene(sceneName);
}

void PanelStartGame::LogStart(const char* eventName) {
    if (Analytics::IsReady())
        Analytics::LogEvent(eventName, AnalyticsEvents::PARAMETER_PLATFORM, engine::Application::OperatingSystem());
}

void PanelStartGame::OnButtonStartExerciseClick() {
    // StartGame makes the same check, but by then the start would already be logged.
    if (currentPlayerCards.empty()) return;
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE);
    StartGame(SceneNames::EXERCISE);
}

void PanelStartGame::OnButtonStartNARClick() {
    if (currentPlayerCards.empty()) return;
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_NAR);
    StartGame(SceneNames::GAME);
}

void PanelStartGame::OnButtonStartARClick() {
    DataManager* data = Manager();
    if (currentPlayerCards.empty() || !data || !data->IsARSupported()) return;
    const Translation& t = data->translation;
    if (panelMessage)
        panelMessage(t.ar_warning_title, t.ar_warning_text, t.button_ok, [this] { StartAR(); });
    else
        StartAR();
}

void PanelStartGame::StartAR() {
    // This can run from the message's button, well after the first click, and the cards may have
    // been cleared in the meantime.
    if (currentPlayerCards.empty()) return;
    if (hasCameraPermission && !hasCameraPermission()) {
        // The child presses the button again once the permission is answered.
        if (requestCameraPermission) requestCameraPermission();
        return;
    }
    if (initialiseTracking) initialiseTracking();
    // Checked before LogStart, so a start that cannot happen is not counted.
    if (!engine::SceneManager::HasScene(SceneNames::GAMEAR)) {
        engine::Log::Info("PanelStartGame - StartAR : this build has no GameAR scene yet; nothing is started");
        return;
    }
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_AR);
    StartGame(SceneNames::GAMEAR);
}
