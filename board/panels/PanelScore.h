#pragma once
// The fold-out score strip: one card per player. It folds out by itself for a
// moment whenever a score changes, and by hand through its toggle; its button
// folds it in. Used by the board game, the practice run and the minigames.
#include "core/PlayerScore.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Toggle;
} // namespace engine

class DataManager;
class PlayerScoreCard;

class PanelScore : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> panelScoreContainer;
    engine::Template playerScoreCard;  // carries a PlayerScoreCard
    engine::Ref<engine::Animator> animator;  // "Show"; the one on this object when not set

    void Awake() override;
    void OnDestroy() override;

    // Adds a card for the record (name and picture from its profile).
    PlayerScoreCard* AddPlayerScore(const std::shared_ptr<PlayerScore>& playerScore);
    // Folds the strip out (true) or in (false) through the toggle.
    void Show(bool value);
    void OnToggle(bool value);

    std::vector<PlayerScoreCard*> Cards() const;

private:
    DataManager* Data();
    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
};
