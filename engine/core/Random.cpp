/*
 * Draws all random numbers from one shared generator, so reseeding it restarts the sequence for
 * every caller.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 gen{std::random_device{}()};
    return gen;
}
} // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Draw on a closed interval: scale a closed fraction.
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // A float holds every integer up to 2^24 exactly, so both 0 and 1 can come out.
    constexpr std::uint64_t kSteps = (1u << 24);
    std::uniform_int_distribution<std::uint64_t> dist(0, kSteps);
    return static_cast<float>(dist(Generator())) / static_cast<float>(kSteps);
}

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

} // namespace engine
