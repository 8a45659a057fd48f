#pragma once
// The engine's uniform random source (main thread). Seedable for tests.
#include <cstdint>

namespace engine {

class Random {
public:
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Fraction in [0, 1].
    static float Value();
    static void InitState(std::uint64_t seed);
};

} // namespace engine
