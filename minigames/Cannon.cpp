/*
 * Turns the slider's value into an aim and one shot into an answer. Slider changes, by hand or
 * through the arrow keys in Update, run RotateCannon and then UpdateButton, which keeps
 * currentAnswer_ as the aimed answer. Shoot, from the button or the keyboard, sets fired_, which
 * locks the controls for good, and starts the task that passes the answer to the minigame manager.
 * The ball and the effects are only for show: scoring does not wait for them.
 */
#include "minigames/Cannon.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "audio/AudioManager.h"
#include "board/panels/Answer.h"
#include "minigames/CannonBall.h"
#include "minigames/MinigameManager.h"
#include "state/DataManager.h"
#include "widgets/ButtonHighlight.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

// Looked up on first use and kept; a failed search is repeated at the next call.
DataManager* Cannon::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

MinigameManager* Cannon::Manager() {
    if (!manager_) manager_ = FindObjectOfType<MinigameManager>(true);
    return manager_.get();
}

bool Cannon::Paused() {
    DataManager* data = Data();
    return data && data->isPaused;
}

void Cannon::Awake() {
    if (DataManager* data = Data())
        subscriptions_.push_back(data->onPause.Subscribe([this](bool paused) { OnPause(paused); }));
    if (slider)
        subscriptions_.push_back(slider->onValueChanged.Subscribe([this](float value) {
            RotateCannon(value);
            UpdateButton(value);
        }));
    if (button) subscriptions_.push_back(button->onClick.Subscribe([this] { Shoot(); }));
    // The silent reset sends no event, so the barrel and the button are brought to 0 by hand
    // below.
    if (slider) slider->SetValueWithoutNotify(0);
    RotateCannon(0);
    UpdateButton(0);
}

void Cannon::Start() {
    if (MinigameManager* manager = Manager())
        subscriptions_.push_back(manager->onAnswered.Subscribe([this](bool) {
            // The result's colours show on the target, no longer the aim.
            Highlight(currentAnswer_.get(), false);
            if (hideButtonWhenAnswered && button) button->gameObject().SetActive(false);
        }));
}

void Cannon::OnDestroy() { subscriptions_.clear(); }

glm::vec2 Cannon::Muzzle(float value) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const glm::vec2 pivot = rect ? rect->anchoredPosition() : glm::vec2{0, 0};
    const float a = glm::radians(value);
    // Screen y grows downward, hence the minus: with a distance of 220, 0 degrees gives (0, -220),
    // straight above the pivot, and 30 degrees about (110, -191).
    return pivot + muzzleDistance * glm::vec2{std::sin(a), -std::cos(a)};
}

void Cannon::RotateCannon(float value) {
    // The barrel turns clockwise for a positive angle: to the right.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetRotation(value);
    if (particlePosition)
        if (auto* muzzle = particlePosition->GetComponent<engine::RectTransform>()) muzzle->SetAnchoredPosition(Muzzle(value));
}

void Cannon::Highlight(Answer* answer, bool on) {
    if (!answer) return;
    if (auto* highlight = answer->GetComponent<ButtonHighlight>()) highlight->Show(on);
}

// The first active answer whose range selects the value wins, so order matters where ranges
// overlap. With a sector of 5 to 35 degrees, 20 aims at its answer; a value in no sector clears
// the aim and disables the button.
void Cannon::UpdateButton(float value) {
    const RangeAnswer* aimed = nullptr;
    for (const RangeAnswer& range : rangeAnswers)
        if (range.answer && range.answer->gameObject().activeSelf() && range.Selects(value)) {
            aimed = &range;
            break;
        }
    // Old light off before new light on: when the aim stays on the same answer, it must end up
    // lit.
    Highlight(currentAnswer_.get(), false);
    currentAnswer_ = aimed ? aimed->answer.get() : nullptr;
    Highlight(currentAnswer_.get(), true);
    if (button) button->SetInteractable(!fired_ && currentAnswer_);
}

void Cannon::OnPause(bool isPaused) {
    // Resuming after the shot must not unlock the slider, so fired_ counts here too.
    if (slider) slider->SetInteractable(!isPaused && !fired_);
}

void Cannon::Update() {
    if (fired_ || !slider || Paused() || !slider->interactable()) return;
    const bool left = engine::Input::GetKey(engine::KeyCode::Left);
    const bool right = engine::Input::GetKey(engine::KeyCode::Right);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space) || engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        // The keys bypass the button and its disabled state; Shoot itself checks that something is
        // aimed at.
        Shoot();
        return;
    }
    // Both keys together cancel out and restart the hold, so the key that remains down waits its
    // 0.3 seconds again.
    if (left == right) {
        heldFor_ = 0;
        return;
    }
    const float direction = left ? -1.0f : 1.0f;
    float turn = 0;
    if (engine::Input::GetKeyDown(left ? engine::KeyCode::Left : engine::KeyCode::Right)) {
        turn = keyStep;
        heldFor_ = 0;
    } else {
        // Held past a short moment, the cannon keeps turning.
        heldFor_ += engine::Time::unscaledDeltaTime();
        // Scaled by the frame's time to turn equally fast at any frame rate: 70 degrees per second
        // is about 1.2 degrees in a frame of 1/60 second.
        if (heldFor_ > 0.3f) turn = keyTurnSpeed * engine::Time::unscaledDeltaTime();
    }
    // Goes through the notifying setter, so that barrel, highlight and button follow as they do
    // for a drag.
    if (turn > 0) slider->SetValue(slider->value() + direction * turn);
}

glm::vec2 Cannon::TargetPoint(const Answer& answer) const {
    if (const auto* rect = answer.GetComponent<engine::RectTransform>()) {
        const auto r = rect->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    return {0, 0};
}

void Cannon::Shoot() {
    if (fired_ || !currentAnswer_ || Paused()) return;
    MinigameManager* manager = Manager();
    if (manager && manager->IsAnswered()) return;
    // Set before anything else starts, so that a second press finds the shot spent.
    fired_ = true;
    // The reading aloud stops with the shot: no other answer lights up while the ball flies.
    if (manager) manager->StopReading();
    if (animator) animator->SetTrigger("Shoot");
    if (particle && particlePosition) Instantiate(particle, particlePosition.get());
    if (ball && ballLayer && particlePosition) {
        engine::GameObject& shot = Instantiate(ball, ballLayer.get());
        if (auto* flight = shot.GetComponent<CannonBall>()) {
            const auto* muzzle = particlePosition->GetComponent<engine::RectTransform>();
            // Start and target are both screen positions, because the ball's layer and the targets
            // have different parents.
            flight->from = muzzle ? muzzle->position() : glm::vec2{0, 0};
            flight->to = TargetPoint(*currentAnswer_);
            flight->seconds = flightSeconds;
            flight->splash = splash;
            flight->splashClip = splashClip;
            if (auto* rect = shot.GetComponent<engine::RectTransform>()) rect->SetPosition(flight->from);
        }
    }
    if (DataManager* data = Data(); data && data->audioManager) data->audioManager->PlayEffectSoundOneShot(shotClip, 0.5f);
    // One shot per visit.
    if (button) button->SetInteractable(false);
    if (slider) slider->SetInteractable(false);
    // The task gets its own reference to the answer aimed at now, whatever currentAnswer_ holds
    // later.
    StartTask(AnswerAfterShot(currentAnswer_));
}

engine::Task Cannon::AnswerAfterShot(engine::Ref<Answer> aimed) {
    // The second counts only while the game runs: the pause panel holds it.
    waited_ = 0;
    // With the default values the ball lands after 0.75 seconds and the answer follows at 1,
    // leaving a quarter of a second for the splash.
    while (waited_ < answerDelay) {
        co_await engine::NextFrame{};
        if (!Paused()) waited_ += engine::Time::deltaTime();
    }
    MinigameManager* manager = Manager();
    if (!manager || !aimed) {
        engine::Log::Error("CATCH : Cannon - Shoot : the minigame or the aimed answer is gone");
        co_return;
    }
    manager->AnswerQuestion(*aimed);
}
