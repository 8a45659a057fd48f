/*
 * Feeds raw input events into the queue and checks what the polling calls report afterwards.
 * Input::Push only queues; Frames(1) applies the queue, so a state is read after the frame that
 * took its events. Pressed, released, movement and typed-text results last one frame, while held
 * buttons and keys stay until their release arrives.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {
class InputTest : public EngineTest {};
using T = InputEvent::Type;
InputEvent Ev(T type, float x = 0, float y = 0, std::int64_t finger = 0) {
    InputEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.fingerId = finger;
    return e;
}
} // namespace

TEST_F(InputTest, FastClickIsSeenAsPressThenReleaseInTwoFrames) {
    Input::Push(Ev(T::PointerMove, 10, 10));
    Frames(1);
    // Press and release arrive in one batch. The release is held over to the next frame, or a
    // quick tap would start and end without being seen as held.
    Input::Push(Ev(T::PointerDown, 10, 10));
    Input::Push(Ev(T::PointerMove, 14, 13));
    Input::Push(Ev(T::PointerUp, 14, 13));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "queued events wait for the next frame";
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(14, 13));
    // The move from (10, 10) to (14, 13) lands in the press frame, so the delta is (4, 3).
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(4, 3));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(0, 0));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TwoFingersCarryTheirOwnMovementPerFrame) {
    Input::Push(Ev(T::FingerDown, 100, 100, 1));
    Input::Push(Ev(T::FingerDown, 200, 100, 2));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::Push(Ev(T::FingerMove, 90, 100, 1));
    Input::Push(Ev(T::FingerMove, 80, 100, 1));
    Input::Push(Ev(T::FingerMove, 220, 100, 2));
    Frames(1);
    // Both moves of finger 1 add up within the frame: 100 to 90 to 80 gives -20, not the -10 of
    // the last step.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(-20, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(20, 0));
    Input::Push(Ev(T::FingerUp, 80, 100, 1));
    Frames(1);
    // A lifted finger stays listed for one frame so that its end can be seen; after that, finger 2
    // moves down to index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, glm::vec2(0, 0));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, KeysTextBackAndWindowEvents) {
    struct PauseProbe : Component {
        std::vector<bool>* seen = nullptr;
        void OnApplicationPause(bool p) override { seen->push_back(p); }
    };
    std::vector<bool> seen;
    GameObject::Create("P").AddComponent<PauseProbe>().seen = &seen;
    InputEvent text = Ev(T::Text);
    text.text = "é";
    Input::Push(text);
    InputEvent esc = Ev(T::KeyDown);
    esc.key = static_cast<int>(KeyCode::Escape);
    Input::Push(esc);
    InputEvent resize = Ev(T::Resize);
    resize.width = 800;
    resize.height = 600;
    Input::Push(resize);
    Input::Push(Ev(T::Background));
    Frames(1);
    EXPECT_EQ(Input::inputString(), "é");
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_EQ(Screen::safeArea(), (RectF{0, 0, 800, 600}));
    EXPECT_TRUE(Engine::IsPaused());
    Input::Push(Ev(T::Foreground));
    Input::Push(Ev(T::Quit));
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::BackPressed());
    // No KeyUp was pushed, so the key is still held, although BackPressed was true only in the
    // frame of the press.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Engine::IsQuitting());
}
