/*
 * Turns touches, mouse input and flight requests into moves of the rig and its camera. LateUpdate
 * picks one input path per frame, touch before mouse, and both paths share the pan, twist and
 * clamp helpers. A pan or twist compares the current point with the one stored earlier, so its
 * first frame only records, and the stored points are emptied when the camera locks or the kind of
 * input changes. Flights run as tasks across frames and share one handle, so a new flight replaces
 * the old one.
 */
#include "board/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace {
constexpr float kRadiansToDegrees = 1.0f / 0.017453292f;

// The gestures are written for screen points with y growing upwards (as a
// touch screen reports them on a device); the engine's pixels grow downwards.
glm::vec2 Up(glm::vec2 p) { return {p.x, static_cast<float>(engine::Screen::height()) - p.y}; }

bool OverInterface(glm::vec2 screen) { return engine::EventSystem::RaycastAll(screen) != nullptr; }

// Heading (turn about world up) of a rig that looks straight down: where its
// local up points on the board. Read from the axis, since Euler angles at a
// pitch of 90 degrees cannot tell heading from roll.
float HeadingOf(const glm::quat& rotation) {
    // Local up points along the board when the rig looks down. If it is vertical instead, its flat
    // part vanishes and local forward gives the heading. A flat direction of (1, 0, 0) gives 90
    // degrees, (0, 0, 1) gives 0.
    glm::vec3 ahead = rotation * glm::vec3(0, 1, 0);
    ahead.y = 0;
    if (glm::length(ahead) < 1e-4f) {
        ahead = rotation * glm::vec3(0, 0, 1);
        ahead.y = 0;
    }
    if (glm::length(ahead) < 1e-4f) return 0.0f;
    return std::atan2(ahead.x, ahead.z) * kRadiansToDegrees;
}

// The right-hand factor applies first: the pitch sends local up to world +z, then the heading
// turns it about world up, so HeadingOf reads back the same heading.
glm::quat LookingDown(float headingDegrees) {
    return glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
}
} // namespace

void TouchCamera::Awake() {
    if (!cam) cam = GetComponentInChildren<engine::Camera>(true);
}

void TouchCamera::LockCamera(bool lock) {
    // Stopping at zero keeps a surplus release from cancelling a later lock.
    locks_ = lock ? locks_ + 1 : std::max(0, locks_ - 1);
    isLocked = locks_ > 0;
}

void TouchCamera::LateUpdate() {
    if (isLocked) {
        // A gesture never carries over a locked stretch.
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        mouseOld_.reset();
        rightOld_.reset();
        return;
    }
    if (engine::Input::touchCount() > 0) {
        mouseOld_.reset();
        rightOld_.reset();
        HandleTouches();
    } else {
        oldTouchPositions[0].reset();
        oldTouchPositions[1].reset();
        isZooming = false;
        HandleMouse();
    }
}

void TouchCamera::Pan(glm::vec2 oldPosition, glm::vec2 position) {
    engine::Camera* c = cam.get();
    if (!c) return;
    const float pixelHeight = static_cast<float>(std::max(1, c->pixelHeight()));
    // Old minus new moves the rig against the finger, so the board follows it. With an
    // orthographicSize of 5 and 1000 pixels of height, a drag of 100 pixels gives 100 * 5 / 1000 *
    // 2 = 1 unit before moveSpeed.
    const glm::vec2 movement = (oldPosition - position) * c->orthographicSize / pixelHeight * 2.0f;
    transform().SetPosition(transform().position() +
                            transform().TransformDirection(glm::vec3(movement.x, movement.y, 0.0f)) * moveSpeed);
    ClampPosition();
}

void TouchCamera::Twist(float degrees) {
    // Turning about local z, the viewing axis, changes the heading and keeps the view straight
    // down; a positive angle lowers the heading, so 10 degrees takes 90 to 80.
    transform().SetLocalRotation(transform().localRotation() *
                                 glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void TouchCamera::HandleTouches() {
    const int count = engine::Input::touchCount();
    const engine::Touch first = engine::Input::GetTouch(0);
    if (OverInterface(first.position)) return;
    engine::Camera* c = cam.get();

    if (count == 2 && c) {
        isZooming = true;
        const engine::Touch second = engine::Input::GetTouch(1);
        // The pinch uses the touches' own deltas, not the stored points. With a speed of 0.1,
        // fingers going from 200 to 250 pixels apart change the field of view by (200 - 250) * 0.1
        // = -5 degrees, which zooms in.
        const glm::vec2 previous0 = first.position - first.deltaPosition;
        const glm::vec2 previous1 = second.position - second.deltaPosition;
        const float before = glm::length(previous0 - previous1);
        const float now = glm::length(first.position - second.position);
        c->fieldOfView = std::clamp(c->fieldOfView + (before - now) * perspectiveZoomSpeed, perspectiveZoomMin,
                                    perspectiveZoomMax);
    } else {
        isZooming = false;
    }

    if (count == 1) {
        const glm::vec2 position = Up(first.position);
        // A stored second finger means a two-finger gesture came just before; this frame then only
        // sets a new start point, so lifting a finger does not make the board jump.
        if (oldTouchPositions[0] && !oldTouchPositions[1]) Pan(*oldTouchPositions[0], position);
        oldTouchPositions[0] = position;
        oldTouchPositions[1].reset();
        return;
    }

    const glm::vec2 new0 = Up(first.position);
    const glm::vec2 new1 = Up(engine::Input::GetTouch(1).position);
    if (!oldTouchPositions[1]) {
        if (!oldTouchPositions[0]) oldTouchPositions[0] = new0;
        oldTouchPositions[1] = new1;
        oldTouchVector = *oldTouchPositions[0] - *oldTouchPositions[1];
        oldTouchDistance = glm::length(oldTouchVector);
        return;
    }
    if (!c) return;
    const glm::vec2 screen(static_cast<float>(c->pixelWidth()), static_cast<float>(std::max(1, c->pixelHeight())));
    const glm::vec2 newVector = new0 - new1;
    const float newDistance = glm::length(newVector);
    const float scale = c->orthographicSize / screen.y * moveSpeed;

    // The sum minus the screen size is twice the middle's offset from the centre, the same factor
    // of 2 as in Pan. Moving to the old middle, twisting, then moving back by the new middle turns
    // the board about the fingers and pans it with them.
    const glm::vec2 oldMiddle = (*oldTouchPositions[0] + *oldTouchPositions[1] - screen) * scale;
    transform().SetPosition(transform().position() + transform().TransformDirection(glm::vec3(oldMiddle, 0.0f)));
    // Two fingers on one spot have no direction: no twist rather than a division by zero.
    if (oldTouchDistance > 1e-3f && newDistance > 1e-3f) {
        // The cross product over both lengths is the sine of the turn; rounding could push it just
        // past 1, where asin has no result, hence the clamp.
        const float sine = std::clamp(
            (oldTouchVector.y * newVector.x - oldTouchVector.x * newVector.y) / oldTouchDistance / newDistance, -1.0f,
            1.0f);
        Twist(std::asin(sine) * kRadiansToDegrees);
    }
    const glm::vec2 newMiddle = (new0 + new1 - screen) * scale;
    transform().SetPosition(transform().position() - transform().TransformDirection(glm::vec3(newMiddle, 0.0f)));
    ClampPosition();
    ClampRotation();
    oldTouchPositions[0] = new0;
    oldTouchPositions[1] = new1;
    oldTouchVector = newVector;
    oldTouchDistance = newDistance;
}

void TouchCamera::HandleMouse() {
    const glm::vec2 position = engine::Input::mousePosition();
    // Left button: pans like one finger, when the press began on the board.
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press that began on a panel stores no start, so dragging it onto the board does not
        // pan.
        if (OverInterface(position)) mouseOld_.reset();
        else mouseOld_ = Up(position);
    } else if (engine::Input::GetMouseButton(0) && mouseOld_) {
        const glm::vec2 now = Up(position);
        Pan(*mouseOld_, now);
        mouseOld_ = now;
    } else {
        mouseOld_.reset();
    }
    // Right button: turns the board about the middle of the view.
    if (engine::Input::GetMouseButtonDown(1)) {
        if (OverInterface(position)) rightOld_.reset();
        else rightOld_ = position;
    } else if (engine::Input::GetMouseButton(1) && rightOld_) {
        Twist((position.x - rightOld_->x) * mouseTwistSpeed);
        ClampRotation();
        rightOld_ = position;
    } else {
        rightOld_.reset();
    }
    // The wheel zooms, unless the pointer is over a panel that may scroll.
    const float scroll = engine::Input::mouseScrollDelta();
    if (scroll != 0.0f && cam && !OverInterface(position))
        cam->fieldOfView =
            std::clamp(cam->fieldOfView - scroll * wheelZoomStep, perspectiveZoomMin, perspectiveZoomMax);
}

void TouchCamera::ClampPosition() {
    glm::vec3 p = transform().position();
    p.x = std::clamp(p.x, xBoundaries.x, xBoundaries.y);
    p.z = std::clamp(p.z, yBoundaries.x, yBoundaries.y);
    transform().SetPosition(p);
}

// Rebuilds the rotation from its heading alone, which removes any tilt left by rounding.
void TouchCamera::ClampRotation() { transform().SetLocalRotation(LookingDown(HeadingOf(transform().localRotation()))); }

void TouchCamera::MoveToPlayer(const engine::GameObject& pawn, const engine::GameObject& playerContainer) {
    StopTask(flight_);
    flight_ = StartTask(FlyToPlayer(const_cast<engine::GameObject*>(&pawn),
                                    const_cast<engine::GameObject*>(&playerContainer)));
}

engine::Task TouchCamera::FlyToPlayer(engine::Ref<engine::GameObject> pawn, engine::Ref<engine::GameObject> container) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        if (!pawn || !container) co_return;
        const glm::vec3 at = pawn->transform().position();
        glm::vec3 towards = container->transform().position() - at;
        // Dropping the height leaves the direction along the board; if nothing remains, the
        // present heading is kept.
        towards.y = 0;
        // The helper stands on the pawn, looking at the container, then tipped to look down.
        const float heading = glm::length(towards) > 1e-4f ? std::atan2(towards.x, towards.z) * kRadiansToDegrees
                                                           : HeadingOf(transform().rotation());
        const glm::quat goal = LookingDown(heading);
        if (cameraTarget) {
            cameraTarget->transform().SetPosition(at);
            cameraTarget->transform().SetRotation(goal);
        }
        // Blending starts from the current pose, not the first one, so the steps build up: for a
        // pawn standing still, progress at 0, 0.25, 0.5 and 0.75 leaves 1, 0.75, 0.375 and about
        // 0.09 of the distance.
        transform().SetRotation(glm::slerp(transform().rotation(), goal, progress));
        transform().SetPosition(glm::mix(transform().position(), at, progress));
        progress += engine::Time::deltaTime() / kPlayerFlightSeconds;
        co_await engine::NextFrame{};
    }
}

void TouchCamera::MoveToTransform(const engine::GameObject& target) {
    StopTask(flight_);
    flight_ = StartTask(FlyToPose(const_cast<engine::GameObject*>(&target)));
}

engine::Task TouchCamera::FlyToPose(engine::Ref<engine::GameObject> target) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        engine::Camera* c = cam.get();
        if (!target || !c) co_return;
        engine::Transform& t = c->transform();
        t.SetRotation(glm::slerp(t.rotation(), target->transform().rotation(), progress));
        t.SetPosition(glm::mix(t.position(), target->transform().position(), progress));
        c->fieldOfView = glm::mix(c->fieldOfView, kPoseFieldOfView, progress);
        progress += engine::Time::deltaTime() / kPoseFlightSeconds;
        co_await engine::NextFrame{};
    }
}
