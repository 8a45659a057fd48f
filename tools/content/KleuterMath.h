#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Kindergarten: counting, before and after, more and fewer up to 10, all by ear.
class KleuterMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
