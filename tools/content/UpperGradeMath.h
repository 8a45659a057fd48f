#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// The topics fifth and sixth grade share; `level` is 5 or 6 and sets the size
// of the numbers and the steps involved.
class UpperGradeMath {
public:
    static void Decimals(PoolBuilder& pool, int level);
    static void Fractions(PoolBuilder& pool, int level);
    static void Percentages(PoolBuilder& pool, int level);
    static void Ratios(PoolBuilder& pool, int level);
    static void LargeNumbers(PoolBuilder& pool, int level);
    static void AreaAndPerimeter(PoolBuilder& pool, int level);
    static void OrderOfOperations(PoolBuilder& pool, int level);
    // Money with cents, speed and time, averages, durations.
    static void Everyday(PoolBuilder& pool, int level);
};

} // namespace content
