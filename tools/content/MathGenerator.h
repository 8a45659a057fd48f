#pragma once
// Generates the arithmetic questions of every grade from a fixed seed: the
// same seed gives the same bank, byte for byte.
#include <cstdint>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

class MathGenerator {
public:
    static constexpr std::uint64_t kDefaultSeed = 20240701;
    // Throws std::logic_error when a computed answer fails its check.
    static std::vector<BankQuestion> Generate(std::uint64_t seed = kDefaultSeed);
};

} // namespace content
