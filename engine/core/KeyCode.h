#pragma once
// The keys the engine's widgets and scenes name. The values are those of SDL's
// keycodes (the Unicode value for printable keys, the scancode with bit 30 set
// for the others), so the SDL backend hands codes through unchanged and the
// numbers an automation script sends keep their meaning. A key without a name
// here still arrives as its number.
#include <cstdint>

namespace engine {

enum class KeyCode : std::int32_t {
    Unknown = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
    Home = (1 << 30) | 74,
    PageUp = (1 << 30) | 75,
    End = (1 << 30) | 77,
    PageDown = (1 << 30) | 78,
    Right = (1 << 30) | 79,
    Left = (1 << 30) | 80,
    Down = (1 << 30) | 81,
    Up = (1 << 30) | 82,
    F11 = (1 << 30) | 68,
    KeypadEnter = (1 << 30) | 88,
    LeftShift = (1 << 30) | 225,
    RightShift = (1 << 30) | 229,
    // The device's back key (Android); Escape on the desktop means the same.
    Back = (1 << 30) | 270,
};

} // namespace engine
