#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// Sixth grade: the fifth-grade topics one step further, plus order of operations, circles and volume.
class ZesdeMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
