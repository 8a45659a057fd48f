/*
 * Draws random indices from one process-wide generator, seeded from the clock at first use. Its
 * mutex makes each draw, reseed and count atomic.
 */
#include "core/ListExtensions.h"

#include <chrono>
#include <mutex>
#include <random>

namespace {
struct SharedGenerator {
    std::mutex lock;
    std::mt19937 rng{static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::uint64_t draws = 0;
};
SharedGenerator& Generator() {
    static SharedGenerator g;
    return g;
}
} // namespace

// n must be at least 1, since the distribution needs a non-empty range; n = 4 gives 0 to 3.
int ListExtensions::NextIndex(int n) {
    auto& g = Generator();
    std::lock_guard guard(g.lock);
    ++g.draws;
    return std::uniform_int_distribution<int>(0, n - 1)(g.rng);
}

void ListExtensions::Seed(std::uint32_t seed) {
    auto& g = Generator();
    std::lock_guard guard(g.lock);
    // The draw count carries on across a reseed.
    g.rng.seed(seed);
}

std::uint64_t ListExtensions::DrawCount() {
    auto& g = Generator();
    std::lock_guard guard(g.lock);
    return g.draws;
}
