#pragma once
// The end screen of a practice run: how many questions were right, the
// player's picture, name and total points, every medal earned in this run
// (or a word of encouragement when there is none), and two ways on: another
// run for the same player, or back to the player choice.
#include <vector>

#include "core/AchievementData.h"
#include "core/Player.h"
#include "core/PlayerScore.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class Achievement;
class DataManager;

class PanelEndExercise : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Text> textTitle, textPlayerName, textPlayerScore, textAchievements;
    engine::Ref<engine::Image> imagePlayerAvatar;
    engine::Ref<engine::GameObject> panelAchievements;
    // Shown instead when the run earned none: the locked picture of the medal
    // to aim for next (an Image); optional.
    engine::Ref<engine::GameObject> noAchievements;
    engine::Template achievementItem;  // carries an Achievement
    engine::Ref<engine::Animator> animator;      // "Show"
    engine::Ref<engine::Animator> cardAnimator;  // "Show", optional
    engine::Ref<engine::Button> buttonRestart, buttonSwitchPlayer;

    void Awake() override;
    void OnDestroy() override;

    void SetEndExerciseScreen(const Player& player, const PlayerScore& score);
    // The next games-played medal the player has not earned yet; none once all are.
    static AchievementDataPtr MedalToAimFor(const Player& player, const std::vector<AchievementDataPtr>& definitions);
    // Another run for the same player (the usage log counts it as a started run).
    void OnButtonRestartClick();
    // Back to the player choice of the practice menu.
    void OnButtonSwitchPlayerClick();

    bool IsShown() const { return shown_; }
    std::vector<Achievement*> Items() const;

private:
    DataManager* Data();
    void SetShown(bool shown);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
    bool shown_ = false;
    bool leaving_ = false;
};
