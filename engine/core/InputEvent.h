#pragma once
// The one form in which every backend hands input to the engine (Input::Push).
// Coordinates are window pixels, origin top-left. For pointer events `key` is
// the mouse button (0 primary, 1 secondary, 2 middle); for key events it is a
// KeyCode value.
#include <cstdint>
#include <string>

namespace engine {

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        FingerDown,
        FingerMove,
        FingerUp,
        Text,
        KeyDown,
        KeyUp,
        Quit,
        Resize,
        Background,
        Foreground,
        Scroll  // mouse wheel: y notches, away from the user positive
    };
    Type type = Type::PointerMove;
    std::int64_t fingerId = 0;
    float x = 0, y = 0;
    std::string text;
    int key = 0;
    int width = 0, height = 0;
};

} // namespace engine
