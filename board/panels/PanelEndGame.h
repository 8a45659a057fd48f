#pragma once
// The end screen: every player by score, highest first, with place badges.
// Tied scores share a place, as they share the win: two leaders on 20 are
// both first, the next one is third.
#include <memory>
#include <vector>

#include "core/Player.h"
#include "core/PlayerScore.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class Button;
class GameObject;
} // namespace engine

class DataManager;
class PanelEndGamePlayer;
class TouchCamera;

class PanelEndGame : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> transformPlayerList;
    engine::Template prefabEndGamePlayer;  // carries a PanelEndGamePlayer
    engine::Ref<engine::Animator> animator;      // "Show"
    engine::Ref<engine::Animator> cardAnimator;  // "Show", optional
    engine::Ref<engine::Button> buttonContinue;   // back to the menus
    engine::Ref<engine::Button> buttonBoard;      // a look at the board
    engine::Ref<engine::Button> buttonRanking;    // from the board back to the ranking

    void Awake() override;
    void OnDestroy() override;

    void SetEndGameScreen(const std::vector<PlayerPtr>& players,
                          const std::vector<std::shared_ptr<PlayerScore>>& playerScores);
    void OnContinueClick();
    // Hides the ranking so the board can be seen, and brings it back.
    void ShowBoard(bool board);

    bool IsShown() const { return shown_; }
    std::vector<PanelEndGamePlayer*> Rows() const;

    // Places for scores in ranking order: 1 + the number of higher scores.
    static std::vector<int> Places(const std::vector<int>& sortedScores);

private:
    void SetShown(bool shown);
    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
    bool shown_ = false;
    bool holdsLock_ = false;
    engine::TaskHandle giveBack_;
    // 1.5 s after the ranking came in: what the game drew and the end screen does not show goes.
    engine::Task LetTheGameGo();
};
