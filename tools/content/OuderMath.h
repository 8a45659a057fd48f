#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Parents: mental-arithmetic challenges.
class OuderMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
