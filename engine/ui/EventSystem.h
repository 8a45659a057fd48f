#pragma once
// Turns the frame's pointer input into interface events: each frame it
// raycasts every pointer (the mouse, and each finger as a pointer of its own)
// to the topmost raycast target and sends down, up, click, enter, exit and
// drag events to the handlers found from that target upwards. It also keeps
// the selected object (keyboard focus of an input field).
#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

class EventSystem {
public:
    // Once per frame (the canvases call it; later calls in the same frame do nothing).
    static void ProcessFrame();

    // The topmost raycast target over every canvas, or null.
    static GameObject* RaycastAll(glm::vec2 screen);

    static GameObject* selected();
    // Deselects the previous object and selects this one (null: nothing).
    static void SetSelected(GameObject* object);

    // Pixels a pressed pointer must move before a drag starts (taps in a scroll list still click).
    static float dragThreshold;

    // Forgets pointers and selection (tests, engine reset).
    static void Reset();
};

} // namespace engine
