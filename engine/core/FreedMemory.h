#pragma once
// Gives the heap's freed memory back to the system: glibc keeps what pictures,
// texts and sounds freed for the process's next allocations, so a scene left or
// a game's quiet moment (a new turn, the end screen) would not lower its
// footprint. Nothing happens off glibc.
#include "engine/core/Task.h"

namespace engine {

class FreedMemory {
public:
    static void GiveBack();
    // GiveBack, logged with the kilobytes given back and the time it took; returns the kilobytes (0 off glibc).
    static long GiveBackLogged(const char* moment);
    // GiveBackLogged once the moment has settled (its first frames drew what it shows); start it on a component.
    static Task GiveBackAfter(float seconds, const char* moment);
};

} // namespace engine
