#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Fourth grade: written arithmetic, numbers to 10 000, simple fractions, measures.
class VierdeMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
