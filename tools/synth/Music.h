#pragma once
// The two background loops. Both loop seamlessly: every note's tail wraps to the start.
#include "tools/synth/Wave.h"

namespace synth {

constexpr int kMusicRate = 32000;

Wave MakeAmbientLoop();     // cheerful board-game track, 120 bpm, 16 bars
Wave MakeUnderwaterLoop();  // calm track for the fish game, slow pads and bubbles

} // namespace synth
