#include "engine/render/RenderQuality.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

RenderQuality RenderQuality::ForLevel(int level) {
    static constexpr RenderQuality presets[5] = {
        {false, 1},
        {true, 2},
        {true, 4},
        {true, 8},
        {true, 16},
    };
    return presets[std::clamp(level, 0, 4)];
}

RenderQuality RenderQuality::Current() { return ForLevel(Engine::QualityLevel()); }

} // namespace engine
