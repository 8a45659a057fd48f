/*
 * Turns SDL key codes and key names into engine key codes by a plain cast, with no lookup table in
 * between. The static assertions make that cast valid: the build stops if a named key's number
 * ever differs from SDL's.
 */
#include "engine/backend/sdl/SdlKeys.h"

#include <SDL_keyboard.h>

namespace engine {
namespace {
// The engine's named keys are SDL's own numbers.
static_assert(static_cast<int>(KeyCode::Backspace) == SDLK_BACKSPACE);
static_assert(static_cast<int>(KeyCode::Tab) == SDLK_TAB);
static_assert(static_cast<int>(KeyCode::Return) == SDLK_RETURN);
static_assert(static_cast<int>(KeyCode::Escape) == SDLK_ESCAPE);
static_assert(static_cast<int>(KeyCode::Space) == SDLK_SPACE);
static_assert(static_cast<int>(KeyCode::Delete) == SDLK_DELETE);
static_assert(static_cast<int>(KeyCode::Home) == SDLK_HOME);
static_assert(static_cast<int>(KeyCode::PageUp) == SDLK_PAGEUP);
static_assert(static_cast<int>(KeyCode::End) == SDLK_END);
static_assert(static_cast<int>(KeyCode::PageDown) == SDLK_PAGEDOWN);
static_assert(static_cast<int>(KeyCode::Right) == SDLK_RIGHT);
static_assert(static_cast<int>(KeyCode::Left) == SDLK_LEFT);
static_assert(static_cast<int>(KeyCode::Down) == SDLK_DOWN);
static_assert(static_cast<int>(KeyCode::Up) == SDLK_UP);
static_assert(static_cast<int>(KeyCode::KeypadEnter) == SDLK_KP_ENTER);
static_assert(static_cast<int>(KeyCode::F11) == SDLK_F11);
static_assert(static_cast<int>(KeyCode::LeftShift) == SDLK_LSHIFT);
static_assert(static_cast<int>(KeyCode::RightShift) == SDLK_RSHIFT);
static_assert(static_cast<int>(KeyCode::Back) == SDLK_AC_BACK);
} // namespace

// A key the engine has no name for still passes: SDL's code for the A key, 97, comes out as
// KeyCode 97.
KeyCode SdlKeys::FromSdl(int sdlKeycode) { return static_cast<KeyCode>(sdlKeycode); }

// SDL gives 0 for a name it does not know, and that 0 is cast like a real key.
KeyCode SdlKeys::FromName(const std::string& name) { return FromSdl(static_cast<int>(SDL_GetKeyFromName(name.c_str()))); }

} // namespace engine
