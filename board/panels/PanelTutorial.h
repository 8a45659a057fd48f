#pragma once
// Opens when a new game starts: explains the game, shows the turn order from
// the drawn start player on, and its continue button shows the wheel for the
// start player, which starts the first turn. A game continued after a
// minigame raises no new game, so the tutorial stays closed.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
} // namespace engine

class DataManager;
class PanelRad;
class Player;

class PanelTutorial : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> panelPlayerOrder;
    engine::Template imagePlayerOrder;  // carries an ImagePlayerOrder
    engine::Ref<engine::Animator> panelPlayerOrderAnimator;  // trigger "Show"
    engine::AudioClipPtr gong;
    engine::Ref<PanelRad> panelRad;
    engine::Ref<engine::Button> continueButton;

    static constexpr float kWhooshStep = 0.2f;

    void Awake() override;
    void OnDestroy() override;

    void OnNewGame();
    void OnStartPlayerSet();
    engine::Task PlaySoundDelayed(float delay);
    void OnContinueClick();
    void Show();
    void Hide();

    bool IsShown() const { return shown_; }
    // The turn order: from the start player to the end, then from the first up to the one before it.
    static std::vector<std::shared_ptr<Player>> TurnOrder(const std::vector<std::shared_ptr<Player>>& selected,
                                                          const std::shared_ptr<Player>& start);

private:
    DataManager* Data();
    void LockCamera(bool lock);

    engine::Ref<DataManager> dataManager_;
    engine::Subscription newGame_, startPlayerSet_, click_;
    bool shown_ = false;
    bool holdsLock_ = false;
};
