#pragma once
// Gives the heap's freed memory back to the system at the game's quiet
// moments (a new turn, the end screen): between scene changes, pictures and
// texts come and go in the heap and glibc would keep what they freed.
#include "engine/core/Task.h"

class FreedMemory {
public:
    // Returns the kilobytes given back (0 off glibc); logs them with the time it took.
    static long GiveBack(const char* moment);
    // GiveBack once the moment has settled (its first frames drew what it shows); start it on a component.
    static engine::Task GiveBackAfter(float seconds, const char* moment);
};
