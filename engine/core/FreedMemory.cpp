/*
 * Asks glibc to release free heap pages and measures the effect by reading the process's resident
 * size before and after.
 */
#include "engine/core/FreedMemory.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace engine {
namespace {
long ResidentKiB() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    // The kernel counts in pages: 1000 resident pages of 4096 bytes give 4000 KiB. An unreadable
    // file gives 0.
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
} // namespace

// Only the pointer is kept across the wait, so the text must outlive it; a string literal does.
Task FreedMemory::GiveBackAfter(float seconds, const char* moment) {
    co_await WaitForSecondsRealtime{seconds};
    GiveBackLogged(moment);
}

void FreedMemory::GiveBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

long FreedMemory::GiveBackLogged(const char* moment) {
#ifdef __GLIBC__
    const long before = ResidentKiB();
    const auto start = std::chrono::steady_clock::now();
    GiveBack();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Negative when the process grew during the call, for instance through other threads.
    const long freed = before - ResidentKiB();
    char line[160];
    std::snprintf(line, sizeof line, "Memory: %s gave back %ld KiB of freed heap in %.2f ms", moment, freed, ms);
    Log::Info(line);
    return freed;
#else
    (void)moment;
    return 0;
#endif
}

} // namespace engine
