#pragma once
// The spinning wheel. At the start of every turn it slides in with the round
// and the active player's name and picture; the player drags it sideways and
// lets go, it spins on, slows down with a pointer that catches on the pegs
// between the segments and stops on one of six values. One second after it
// stands still it reports the value through onRadStopped and slides out.
// Speeds are in degrees per frame, as the wheel's feel is tuned per frame.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Player.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Focusable.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
} // namespace engine

class DataManager;
class TouchCamera;
namespace engine {
class GameObject;
}

// The wheel panel under a canvas: "PanelRad" with "Wheel", "Pointer", "Round", "Name", "Icon".
engine::GameObject& BuildPanelRad(engine::GameObject& canvas);

class PanelRad : public engine::Component, public engine::IKeyShortcut {
public:
    engine::Event<int> onRadStopped;

    // ---- scene data ----
    engine::Ref<engine::RectTransform> rad;      // the wheel, turned about its z axis
    engine::Ref<engine::RectTransform> pointer;  // catches on the pegs
    engine::Ref<engine::Text> textName, textRound;
    engine::Ref<engine::Image> imageIcon;
    engine::AudioClipPtr tick;
    engine::Ref<engine::Animator> animator;  // bool "Show"

    // ---- fixed values ----
    const float minDelta = 10.0f;
    const float maxDelta = 20.0f;
    const float speed = 0.2f;
    const std::vector<int> rotationPoints{75, 105, 135, 165, 195, 225, 255, 285, 315, 345, 15, 45};

    // ---- state ----
    int result = 4;
    glm::vec3 startPosition{0.0f}, previousPosition{0.0f};
    float delta = 0.0f;
    bool toRight = false;
    bool rotateRad = false;
    bool canTurn = false;
    bool isShown = false;
    bool wentDown = false;
    float audioCount = 0.0f;

    // Wheel and pointer angles (degrees, counter-clockwise as the game counts them).
    float radAngle() const { return radAngle_; }
    float pointerAngle() const { return pointerAngle_; }

    void Awake() override;
    void Update() override;

    void Show(const Player& player);
    void Hide();
    void RotateRad(float targetRotation);
    engine::Task SlowDown(float time);
    void PlayAudio();
    // Space or Enter spins the wheel with a random swing, as a drag would.
    bool OnShortcutKey(engine::KeyCode key) override;
    // Starts the spin with this many degrees per frame (negative: to the left).
    void Spin(float degreesPerFrame);

    // The value under the pointer at a wheel angle (any angle; it is normalised).
    static int ValueAt(float angle);
    // The pointer's deflection at a wheel angle: 60 degrees at a peg, 0 from 6 degrees away.
    float PointerDeflection(float angle) const;

private:
    DataManager* Data();
    TouchCamera* Camera();

    float radAngle_ = 0.0f;
    float pointerAngle_ = 0.0f;
    engine::TaskHandle slowDown_;
    engine::Ref<DataManager> dataManager_;
    engine::Ref<TouchCamera> touchCamera_;
};
