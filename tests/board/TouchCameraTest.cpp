// The board camera's gestures: counted locks, a pinch, a twist that keeps the
// rig looking straight down, two fingers on one spot, pans stopped at the
// bounds, and a touch that starts on the interface.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "BoardFixture.h"
#include "board/TouchCamera.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Drives a TouchCamera through queued input events: the fixture builds a small rig with a child
// camera, and the tests push finger or mouse events, run frames so they are taken in, then read
// the rig's position and rotation or the camera's field of view. SetUp creates the rig afresh for
// each test, so positions, headings and locks start over. Events pushed before the same Frames
// call arrive together, which is how two fingers move at once.
class TouchCameraTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& rigObject = engine::GameObject::Create("CameraRig");
        // A quarter turn about X makes the rig's forward axis point down the world's -Y and its up
        // axis along +Z, which is the pose the heading and pitch checks start from.
        rigObject.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
        auto& cam = engine::GameObject::Create("Main Camera", &rigObject);
        // In the rig's turned frame, local (0, -6, -8) is 8 above the rig and 6 behind it along
        // world Z.
        cam.transform().SetLocalPosition({0, -6, -8});
        camera = &cam.AddComponent<engine::Camera>();
        camera->fieldOfView = 40;
        rig = &rigObject.AddComponent<TouchCamera>();
        rig->cam = camera;
        rig->moveSpeed = 1.0f;
        rig->xBoundaries = {-3, 3};
        // The second pair limits world Z, not height: the rig lies flat, so a vertical drag moves
        // it along Z.
        rig->yBoundaries = {-2, 2};
    }
    void Finger(engine::InputEvent::Type type, int id, glm::vec2 at) {
        engine::InputEvent e;
        e.type = type;
        e.fingerId = id;
        e.x = at.x;
        e.y = at.y;
        engine::Input::Push(e);
    }
    // Two fingers from a0/b0 to a1/b1 over `steps` frames, then lifted.
    void TwoFingers(glm::vec2 a0, glm::vec2 b0, glm::vec2 a1, glm::vec2 b1, int steps) {
        Finger(engine::InputEvent::Type::FingerDown, 1, a0);
        Finger(engine::InputEvent::Type::FingerDown, 2, b0);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            // Both moves are queued before the frame runs, so the camera meets the pair in step.
            // At i == steps, t is exactly 1 and the fingers end on a1 and b1, where they are then
            // lifted.
            Finger(engine::InputEvent::Type::FingerMove, 1, a0 + (a1 - a0) * t);
            Finger(engine::InputEvent::Type::FingerMove, 2, b0 + (b1 - b0) * t);
            Frames(1);
        }
        Finger(engine::InputEvent::Type::FingerUp, 1, a1);
        Finger(engine::InputEvent::Type::FingerUp, 2, b1);
        Frames(2);
    }
    float Heading() const {
        // The forward axis points straight down and has no compass direction, so the heading is
        // read from the up axis: (0, 0, 1) at the start gives atan2(0, 1) = 0 degrees.
        glm::vec3 ahead = rig->transform().rotation() * glm::vec3(0, 1, 0);
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    TouchCamera* rig = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TouchCameraTest, LocksAreCountedAndGesturesWaitForTheLast) {
    rig->LockCamera(true);
    rig->LockCamera(true);
    rig->LockCamera(false);
    EXPECT_TRUE(rig->isLocked);
    const float fov = camera->fieldOfView;
    // This spread would zoom an unlocked camera, so the unchanged field of view shows that the one
    // lock left still holds.
    TwoFingers({600, 400}, {700, 400}, {550, 400}, {750, 400}, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, fov);
    rig->LockCamera(false);
    rig->LockCamera(false);  // one too many gives nothing back
    EXPECT_FALSE(rig->isLocked);
    EXPECT_EQ(rig->lockCount(), 0);
    // Had the extra release taken the count to -1, this lock would only bring it back to 0 and the
    // camera would stay free.
    rig->LockCamera(true);
    EXPECT_TRUE(rig->isLocked);
}

TEST_F(TouchCameraTest, SpreadingTwoFingersBy100PixelsNarrowsTheViewBy10Degrees) {
    TwoFingers({600, 400}, {700, 400}, {550, 400}, {750, 400}, 5);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-3f);
    // The gap grows from 600 to 1000 pixels; at 10 degrees per 100 pixels that asks for 40 degrees
    // off the remaining 30, so the zoom has to stop at its minimum.
    TwoFingers({300, 400}, {900, 400}, {100, 400}, {1100, 400}, 5);
    EXPECT_FLOAT_EQ(camera->fieldOfView, rig->perspectiveZoomMin);
}

TEST_F(TouchCameraTest, ATwistTurnsTheHeadingAndKeepsLookingStraightDown) {
    const glm::vec2 mid{640, 400};
    const float r = 150;
    // Gives a point on a circle of radius r; adding and subtracting it puts the fingers on
    // opposite sides of mid, so their midpoint stays fixed while the line between them turns.
    auto at = [&](float deg) { return glm::vec2(std::cos(glm::radians(deg)), std::sin(glm::radians(deg))) * r; };
    TwoFingers(mid + at(0), mid - at(0), mid + at(30), mid - at(30), 10);
    // Only the size of the turn is checked, not its direction.
    EXPECT_NEAR(std::fabs(Heading()), 30.0f, 0.5f);
    const glm::vec3 forward = rig->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.y, -1.0f, 1e-4f);  // pitch 90, no roll
}

TEST_F(TouchCameraTest, TwoFingersOnOneSpotNeverBreakTheCamera) {
    TwoFingers({640, 400}, {640, 400}, {640, 400}, {640, 400}, 4);
    // The fingers start with no distance and no direction between them and then part, so a
    // division by the old gap would show up here as NaN.
    TwoFingers({640, 400}, {640, 400}, {700, 420}, {600, 380}, 4);
    const glm::vec3 p = rig->transform().position();
    const glm::quat q = rig->transform().rotation();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.z) || std::isnan(q.w) || std::isnan(camera->fieldOfView));
}

TEST_F(TouchCameraTest, PansStopAtTheBoundsOnEachAxis) {
    Finger(engine::InputEvent::Type::FingerDown, 1, {640, 400});
    Frames(1);
    for (int i = 1; i <= 20; ++i) {
        // Each step goes 200 pixels left and 10 down, 4000 and 200 in all, so the two axes are
        // pushed by very different amounts and must still each reach their own limit.
        Finger(engine::InputEvent::Type::FingerMove, 1, {640.0f - 200.0f * static_cast<float>(i), 400.0f + 10.0f * static_cast<float>(i)});
        Frames(1);
    }
    Finger(engine::InputEvent::Type::FingerUp, 1, {640.0f - 4000.0f, 600.0f});
    Frames(1);
    const glm::vec3 p = rig->transform().position();
    // Dragged far to the left and a little down: the board follows the finger,
    // so the rig went right and ahead, each up to its own bound.
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.z, 2.0f);
}

TEST_F(TouchCameraTest, OnTheDesktopTheMouseDragsZoomsAndTurns) {
    auto mouse = [&](engine::InputEvent::Type type, glm::vec2 at, int button = 0) {
        engine::InputEvent e;
        e.type = type;
        e.x = at.x;
        e.y = at.y;
        // For pointer events the key field carries the button: 0 drags the board, 1 turns it.
        e.key = button;
        engine::Input::Push(e);
        Frames(1);
    };
    mouse(engine::InputEvent::Type::PointerMove, {640, 400});
    mouse(engine::InputEvent::Type::PointerDown, {640, 400});
    mouse(engine::InputEvent::Type::PointerMove, {600, 400});
    mouse(engine::InputEvent::Type::PointerUp, {600, 400});
    EXPECT_GT(rig->transform().position().x, 0.0f);  // the board followed the pointer to the left

    engine::InputEvent wheel;
    wheel.type = engine::InputEvent::Type::Scroll;
    wheel.y = 2;  // two notches away from the user: closer
    engine::Input::Push(wheel);
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f - 2 * rig->wheelZoomStep);

    mouse(engine::InputEvent::Type::PointerDown, {640, 400}, 1);
    mouse(engine::InputEvent::Type::PointerMove, {740, 400}, 1);
    mouse(engine::InputEvent::Type::PointerUp, {740, 400}, 1);
    // The 100 pixels dragged sideways turn the rig by mouseTwistSpeed degrees each.
    EXPECT_NEAR(std::fabs(Heading()), 100 * rig->mouseTwistSpeed, 0.5f);
    const glm::vec3 forward = rig->transform().rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.y, -1.0f, 1e-4f);
}

TEST_F(TouchCameraTest, ATouchThatStartsOnTheInterfaceNeverMovesTheCamera) {
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& panel = engine::GameObject::Create("Panel", &canvas);
    // Stretched over the whole canvas, the panel lies under the finger wherever it lands.
    panel.AddComponent<engine::RectTransform>().Stretch();
    panel.AddComponent<engine::Image>();
    Frames(1);
    Finger(engine::InputEvent::Type::FingerDown, 1, {640, 400});
    Frames(1);
    // The finger travels 340 pixels, a drag that would pan the rig if it had begun on the board.
    Finger(engine::InputEvent::Type::FingerMove, 1, {300, 400});
    Frames(2);
    EXPECT_FLOAT_EQ(rig->transform().position().x, 0.0f);
}

} // namespace
