/*
 * Turns one 64-bit state into mixed random numbers and ranged integers, advancing that state once
 * per draw.
 */
#include "tools/content/Dice.h"

namespace content {

// SplitMix64: tiny, fast and fully specified.
std::uint64_t Dice::Next() {
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Dice::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Widened first, since high - low + 1 can overflow an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

} // namespace content
