#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Second grade: numbers to 100, the tables of 1, 2, 5 and 10, halves and doubles.
class TweedeMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
