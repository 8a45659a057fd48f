#pragma once
#include <cstdint>

// What the "Menu" scene is opened for. NULL is a macro in C++, so the empty
// mode is spelled NONE; the number stays 0.
enum class GameMode : std::int32_t { NONE = 0, SETTINGS = 1, SCOREBOARD = 2, EXERCISE = 3, PLAY = 4 };
