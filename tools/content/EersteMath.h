#pragma once
#include "tools/content/PoolBuilder.h"

namespace content {

// First grade: adding and taking away up to 20 (read aloud, so signs are words).
class EersteMath {
public:
    static void Generate(PoolBuilder& pool);
};

} // namespace content
