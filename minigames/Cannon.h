#pragma once
// The cannon of the cannon game. The slider's value is the cannon's turn in
// degrees (the arrow keys turn it too); the answer whose sector it points
// into is highlighted, and the fire button is live only while an answer is
// aimed at. One shot per visit: it fires the ball at the aimed target and,
// one second later on the game's clock (a pause stops that second), hands the
// aimed answer to the minigame's scoring.
#include <glm/vec2.hpp>
#include <vector>

#include "core/RangeAnswer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Slider;
} // namespace engine

class Answer;
class DataManager;
class MinigameManager;

class Cannon : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Slider> slider;  // value: the turn in degrees
    engine::Ref<engine::Button> button;  // fire
    engine::Ref<engine::Animator> animator;  // trigger "Shoot"
    std::vector<RangeAnswer> rangeAnswers;
    engine::Template particle;  // the muzzle effect, made under particlePosition on each shot
    engine::Ref<engine::GameObject> particlePosition;  // follows the muzzle as the cannon turns
    float muzzleDistance = 220;  // from the turning point to the muzzle, canvas units
    // The ball that flies to the aimed target (made under ballLayer) and the
    // splash it makes there; both optional scene dressing.
    engine::Template ball;
    engine::Ref<engine::GameObject> ballLayer;
    engine::Template splash;
    float flightSeconds = 0.75f;
    engine::AudioClipPtr shotClip, splashClip;
    // Arrow keys: one press turns by keyStep; held, the cannon keeps turning.
    float keyStep = 5.0f;
    float keyTurnSpeed = 70.0f;  // degrees per second
    float answerDelay = 1.0f;
    // Once the answer is given the spent fire button goes (continue takes its place).
    bool hideButtonWhenAnswered = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void RotateCannon(float value);
    void UpdateButton(float value);
    // Fires at the aimed answer; nothing without one, after the one shot, or while paused.
    void Shoot();
    void OnPause(bool isPaused);

    Answer* currentAnswer() const { return currentAnswer_.get(); }
    bool HasFired() const { return fired_; }
    // Seconds of game time waited since the shot (for the answer's delay).
    float waitedSinceShot() const { return waited_; }

private:
    DataManager* Data();
    MinigameManager* Manager();
    bool Paused();
    void Highlight(Answer* answer, bool on);
    glm::vec2 Muzzle(float value) const;
    glm::vec2 TargetPoint(const Answer& answer) const;
    engine::Task AnswerAfterShot(engine::Ref<Answer> aimed);

    engine::Ref<DataManager> dataManager_;
    engine::Ref<MinigameManager> manager_;
    engine::Ref<Answer> currentAnswer_;
    bool fired_ = false;
    float waited_ = 0;
    float heldFor_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};
