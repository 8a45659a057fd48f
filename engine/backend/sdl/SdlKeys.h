#pragma once
// SDL's keys in the engine's terms. KeyCode takes SDL's numbers, so a key
// passes through unchanged; the names are the ones SDL spells ("Return",
// "Backspace", "Left").
#include <string>

#include "engine/core/KeyCode.h"

namespace engine {

class SdlKeys {
public:
    // The engine's code of an SDL keycode.
    static KeyCode FromSdl(int sdlKeycode);
    // The key SDL knows by this name; KeyCode::Unknown when it knows none.
    static KeyCode FromName(const std::string& name);
};

} // namespace engine
