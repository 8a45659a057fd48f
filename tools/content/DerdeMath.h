#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Third grade: all tables, division, numbers to 1 000, money in euro, the clock.
class DerdeMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
