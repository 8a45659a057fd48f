#pragma once
// The board camera rig: one finger (or the left mouse button) pans, two fingers
// pan, twist and pinch-zoom, the mouse wheel zooms and a right-drag twists.
// The rig stays within bounds and looks straight down, keeping only its
// heading; the engine camera is its child and keeps its slight angle and
// distance from the rig, which acts as a pivot on the board. The turn manager
// flies the rig to the active pawn and the camera to a minigame's pose.
//
// Locking is counted: every panel that covers the board takes one lock when it
// shows and gives it back when it hides, and the gestures work only while no
// lock is held, so one panel's hide never frees what another panel still holds.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

class TouchCamera : public engine::Component {
public:
    // ---- scene data ----
    engine::Ref<engine::GameObject> cameraTarget;  // helper for the heading of a flight to a pawn
    float moveSpeed = 0.01f;
    glm::vec2 xBoundaries{-10.0f, 10.0f};  // allowed world x (min, max)
    glm::vec2 yBoundaries{-10.0f, 10.0f};  // allowed world z (min, max)
    float perspectiveZoomSpeed = 0.1f;     // degrees of field of view per pixel of pinch
    float perspectiveZoomMin = 15.0f, perspectiveZoomMax = 70.0f;
    // Desktop: degrees of field of view per wheel notch, degrees of heading per pixel of right-drag.
    float wheelZoomStep = 3.0f;
    float mouseTwistSpeed = 0.3f;

    // ---- state ----
    bool isZooming = false;
    bool isLocked = false;  // true while at least one lock is held
    std::optional<glm::vec2> oldTouchPositions[2];
    glm::vec2 oldTouchVector{0.0f};
    float oldTouchDistance = 0.0f;
    engine::Ref<engine::Camera> cam;

    static constexpr float kPlayerFlightSeconds = 1.0f;
    static constexpr float kPoseFlightSeconds = 6.0f;
    static constexpr float kPoseFieldOfView = 60.0f;

    void Awake() override;
    // Gestures run after every other update.
    void LateUpdate() override;

    void ClampPosition();
    void ClampRotation();
    // Flies the rig onto the pawn over 1 s, turned so that it looks from the pawn towards the container.
    void MoveToPlayer(const engine::GameObject& pawn, const engine::GameObject& playerContainer);
    // Flies the camera itself to a pose over 6 s, field of view towards 60 degrees.
    void MoveToTransform(const engine::GameObject& target);
    // true takes a lock, false gives one back (never below none).
    void LockCamera(bool lock);
    int lockCount() const { return locks_; }
    bool isFlying() const { return static_cast<bool>(flight_); }

private:
    void HandleTouches();
    void HandleMouse();
    void Pan(glm::vec2 oldPosition, glm::vec2 position);
    void Twist(float degrees);
    engine::Task FlyToPlayer(engine::Ref<engine::GameObject> pawn, engine::Ref<engine::GameObject> container);
    engine::Task FlyToPose(engine::Ref<engine::GameObject> target);

    int locks_ = 0;
    engine::TaskHandle flight_;
    std::optional<glm::vec2> mouseOld_;
    std::optional<glm::vec2> rightOld_;
};
