// Every test program runs without a display or a sound card: SDL's dummy
// drivers, unless the caller asked for others. Set before main so that it
// also holds when a test program is started by hand.
#include <cstdlib>

namespace {
const bool environmentSet = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
} // namespace
