#pragma once
// The game start panel of the "Menu" scene, for practice (one slot) and the
// board game (four slots). A click on a player in the list puts a card into
// the first free slot; clicking a chosen player again, or the card's remove
// button, takes the card out and the cards behind it close the gap. Beyond
// the limit the last card is replaced, never refused. The start buttons hand
// the chosen players, in slot order, to the game state and open "Exercise",
// "Game" or "GameAR", each start noted in the usage log.
//
// The cards are cleared whenever the list is rebuilt (a player added, edited
// or deleted, or all players loaded again), so no card outlives its mark in
// the list, and a player is never on two cards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class DataManager;
class PanelPlayerList;
class PlayerCard;
class PlayerCardEmpty;

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class PanelStartGame : public engine::Component {
public:
    using MessageAction = std::function<void()>;
    // Shows a one-button message: title, text, button text, the action its button runs.
    using ShowMessage = std::function<void(const std::string&, const std::string&, const std::string&, MessageAction)>;

    // ---- configured ----
    engine::Ref<engine::Button> buttonExercise, buttonNAR, buttonAR;
    ShowMessage panelMessage;
    engine::Ref<engine::GameObject> playerCardContainer;
    // Builds one slot (an object carrying a PlayerCardEmpty) under the parent.
    engine::Template prefabPlayerCardEmpty;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<PanelPlayerList> panelPlayerList;
    // The camera step of the printed-board game: whether the camera may be
    // used, asking for it, and readying the tracking. On the desktop there is
    // no permission to ask for and these stay empty (granted).
    std::function<bool()> hasCameraPermission;
    std::function<void()> requestCameraPermission;
    std::function<void()> initialiseTracking;

    // ---- state ----
    std::vector<engine::Ref<PlayerCard>> currentPlayerCards;
    std::vector<engine::Ref<PlayerCardEmpty>> playerCardsEmpty;

    // The panel is inactive when the scene loads; its subscriptions are
    // made at its first activation.
    void Awake() override;
    // The buttons, title and slots of the purpose.
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void AddPlayer(const PlayerPtr& player, const std::string& animation = "");
    void RemovePlayer(const Player& player);
    void RemovePlayer(PlayerCard& card);
    // Without arguments every card leaves at once, without animation.
    void ClearPlayerCards(std::optional<int> removedId = std::nullopt, const std::vector<int>& movingIds = {});
    void EnableStartButtons(bool status);
    void StartGame(const std::string& sceneName);
    void OnButtonStartExerciseClick();
    void OnButtonStartNARClick();
    void OnButtonStartARClick();

    // Slots of a purpose: 4 for the board game, 1 otherwise.
    static int SlotCount(GameMode mode);

private:
    DataManager* Manager();
    GameMode Mode();
    void MarkInList(const Player& player, bool selected);
    void StartAR();
    static void LogStart(const char* eventName);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
};
