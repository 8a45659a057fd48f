/*
 * Turns a sideways drag into a wheel spin and reports the value it stops on. Show locks the touch
 * camera and opens input; Update measures the drag and hands the release to Spin, which starts
 * SlowDown and closes input until the next Show. From then on two loops share delta: Update turns
 * the wheel by it through RotateRad, which also refreshes result, while SlowDown shrinks it, waits
 * a second, raises onRadStopped and calls Hide, which unlocks the camera.
 */
#include "board/PanelRad.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/args.h>
#include <fmt/format.h>

#include "audio/AudioManager.h"
#include "board/TouchCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"

namespace {
// fmod keeps the sign of its input, so -30 stays negative and becomes 330 here.
float Normalised(float angle) {
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    return a;
}

std::string FormatOne(const std::string& pattern, const std::string& value) {
    try {
        return fmt::format(fmt::runtime(pattern), value);
    } catch (const std::exception& e) {
        // fmt throws on a malformed pattern; the panel then shows the raw pattern instead of
        // failing.
        engine::Log::Error(std::string("CATCH : PanelRad - Show : ") + e.what());
        return pattern;
    }
}
} // namespace

DataManager* PanelRad::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

TouchCamera* PanelRad::Camera() {
    if (!touchCamera_) touchCamera_ = FindObjectOfType<TouchCamera>(true);
    return touchCamera_.get();
}

void PanelRad::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

// Twelve half-open segments of 30 degrees, with equal values opposite each other: 100 and 280 both
// give 1, and exactly 105 already gives 2. What the tests leave, 45 to 75 and 225 to 255, is 6.
int PanelRad::ValueAt(float angle) {
    const float a = Normalised(angle);
    if ((a >= 75 && a < 105) || (a >= 255 && a < 285)) return 1;
    if ((a >= 105 && a < 135) || (a >= 285 && a < 315)) return 2;
    if ((a >= 135 && a < 165) || (a >= 315 && a < 345)) return 3;
    if ((a >= 165 && a < 195) || a >= 345 || a < 15) return 4;
    if ((a >= 195 && a < 225) || (a >= 15 && a < 45)) return 5;
    return 6;
}

float PanelRad::PointerDeflection(float angle) const {
    const float a = Normalised(angle);
    // The nearest peg by plain distance (no wrap-around), the first on a tie.
    float best = std::numeric_limits<float>::max();
    int peg = rotationPoints.front();
    for (int p : rotationPoints) {
        const float d = std::fabs(a - static_cast<float>(p));
        if (d < best) {
            best = d;
            peg = p;
        }
    }
    const float diff = static_cast<float>(peg) - a;
    // A parabola that meets zero at the 6 degree limit: at 100 the nearest peg is 105, so diff is
    // 5 and the result about 18.3.
    return diff > -6.0f && diff < 6.0f ? 60.0f - diff * diff * 1.6666666f : 0.0f;
}

void PanelRad::Show(const Player& player) {
    if (TouchCamera* camera = Camera()) camera->LockCamera(true);
    if (DataManager* data = Data()) {
        if (textRound)
            textRound->SetText(FormatOne(data->translation.component_wheel_info_round, std::to_string(data->currentTurn)));
        if (textName) textName->SetText(FormatOne(data->translation.component_wheel_info_player_turn, player.name));
    }
    if (imageIcon) imageIcon->SetSprite(player.playerImage);
    canTurn = true;
    if (animator) animator->SetBool("Show", true);
    if (DataManager* data = Data(); data && data->audioManager)
        data->audioManager->PlayEffectSoundOneShot(data->audioManager->whoosh(), 0.5f);
    isShown = true;
}

void PanelRad::Hide() {
    if (TouchCamera* camera = Camera()) camera->LockCamera(false);
    if (animator) animator->SetBool("Show", false);
    if (DataManager* data = Data(); data && data->audioManager)
        data->audioManager->PlayEffectSoundOneShot(data->audioManager->whoosh(), 0.5f);
    isShown = false;
}

void PanelRad::Update() {
    if (!isShown) return;
    // A spin already released has wentDown false, so it keeps rotateRad and goes on after the
    // pause.
    if (DataManager* data = Data(); data && data->isPaused) {
        // A press not yet released as a spin (the one on the pause button) is dropped:
        // its release falls in the pause, and the wheel must not stay "dragged".
        if (wentDown) rotateRad = false;
        wentDown = false;
        return;
    }
    if (canTurn) {
        const glm::vec2 p = engine::Input::mousePosition();
        const glm::vec3 position(p.x, p.y, 0.0f);
        if (engine::Input::GetMouseButtonDown(0)) {
            startPosition = previousPosition = position;
            rotateRad = true;
            wentDown = true;
        } else if (engine::Input::GetMouseButton(0)) {
            // Moving towards smaller x gives a positive delta: 60 pixels in a frame become 12
            // degrees. A frame without movement leaves toRight alone, so the release still has a
            // direction.
            delta = previousPosition.x - position.x;
            previousPosition = position;
            if (delta > 0) toRight = true;
            if (delta < 0) toRight = false;
            delta *= speed;
        } else if (engine::Input::GetMouseButtonUp(0) && wentDown) {
            if (rotateRad && glm::length(startPosition - position) < minDelta) {
                // A tap, not a spin: the wheel can be dragged again.
                wentDown = false;
                rotateRad = false;
                return;
            }
            // Even a slow release spins at 10 degrees per frame, and a fast one at no more than
            // 20.
            Spin(toRight ? std::clamp(delta, minDelta, maxDelta) : std::clamp(delta, -maxDelta, -minDelta));
        }
    }
    if (rotateRad) {
        RotateRad(radAngle_ + delta);
        PlayAudio();
    }
}

void PanelRad::Spin(float degreesPerFrame) {
    delta = degreesPerFrame;
    toRight = delta > 0;
    rotateRad = true;
    StopTask(slowDown_);
    const float magnitude = std::fabs(delta);
    slowDown_ = StartTask(SlowDown(engine::Random::Range(magnitude, 4.0f * magnitude)));
    wentDown = false;
    canTurn = false;
}

bool PanelRad::OnShortcutKey(engine::KeyCode key) {
    if (key != engine::KeyCode::Space && key != engine::KeyCode::Return && key != engine::KeyCode::KeypadEnter) return false;
    if (!isShown || !canTurn || wentDown) return false;
    if (DataManager* data = Data(); data && data->isPaused) return false;
    const float swing = engine::Random::Range(minDelta, maxDelta);
    Spin(engine::Random::Range(0.0f, 1.0f) < 0.5f ? -swing : swing);
    return true;
}

void PanelRad::RotateRad(float targetRotation) {
    const float a = Normalised(targetRotation);
    // Refreshed at each turn of the wheel, so the last one before the stop decides what is
    // reported.
    result = ValueAt(a);
    const float m = PointerDeflection(a);
    pointerAngle_ = toRight ? -m : m;
    radAngle_ = targetRotation;
    // The interface turns clockwise for positive angles; the game's angles turn counter-clockwise.
    if (pointer) pointer->SetRotation(-pointerAngle_);
    if (rad) rad->SetRotation(-radAngle_);
}

void PanelRad::PlayAudio() {
    audioCount += engine::Time::deltaTime();
    // A faster wheel ticks more often: 10 degrees per frame give 0.1 seconds, while 0.5 would give
    // 2 and is held at 1.
    const float interval = delta == 0.0f ? 1.0f : std::clamp(std::fabs(1.0f / delta), 0.01f, 1.0f);
    if (audioCount > interval) {
        if (DataManager* data = Data(); data && data->audioManager)
            data->audioManager->PlayEffectSoundOneShot(tick, 0.5f);
        audioCount = 0.0f;
    }
}

engine::Task PanelRad::SlowDown(float time) {
    float progress = 0.0f;
    // A negative pointer angle normalises to a large one, -30 to 330, so it also counts as held.
    // Below 0.2 degrees per frame the hold ends and the wheel can stop at a peg.
    for (;;) {
        while (Data() && Data()->isPaused) co_await engine::NextFrame{};
        // While a peg holds the pointer back the wheel keeps its speed.
        while (Normalised(pointerAngle_) > 10.0f && std::fabs(delta) >= 0.2f) {
            co_await engine::NextFrame{};
            while (Data() && Data()->isPaused) co_await engine::NextFrame{};
        }
        // progress is applied to the already reduced delta each frame, so the wheel stops well
        // before time is up: from 10 with a time of 10 at 60 frames per second, after about 90
        // frames if no peg holds it.
        delta = delta + (0.0f - delta) * progress;
        progress += engine::Time::deltaTime() / std::max(time, 1e-3f);
        if (std::fabs(delta) < 0.01f) break;
        co_await engine::NextFrame{};
        if (progress >= 1.0f) break;
    }
    delta = 0.0f;
    // Update stops turning the wheel here, so result stays fixed during the wait.
    rotateRad = false;
    co_await engine::WaitForSeconds{1.0f};
    onRadStopped(result);
    Hide();
}
