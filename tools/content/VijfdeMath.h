#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Fifth grade: decimals, fractions, percentages, ratios, large numbers, area and perimeter.
class VijfdeMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
