#pragma once
// Input state of the current frame. Backends queue events with Push; the queue
// is applied at the start of the next frame. A press and a release of the same
// pointer or finger never land in one frame: the later one waits a frame, so
// a fast click is still seen as down, then up.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/KeyCode.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static void Push(const InputEvent& event);

    // Primary pointer (mouse, or the finger the backend maps to it).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseDelta();  // movement since the last frame
    // Mouse-wheel notches this frame, away from the user positive.
    static float mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Text typed this frame (UTF-8).
    static const std::string& inputString();
    // Keys by KeyCode (any other code by its number).
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Marks a key press of this frame as handled: GetKeyDown answers false for it from now on.
    static void UseKey(KeyCode key);
    // Either Shift key held.
    static bool ShiftHeld();
    // Escape (or the device's back key) pressed this frame.
    static bool BackPressed();

    // Engine side: applies the queued events (start of a frame) and resets.
    static void BeginFrame();
    static void Reset();
    static bool HasPending();
    // A key, a mouse button or a finger is held down: what reads it each
    // frame (a held arrow key turning something) needs frames meanwhile.
    static bool AnyHeld();
};

} // namespace engine
