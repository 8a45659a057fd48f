/*
 * Maps a quality level to a fixed set of drawing options.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

RenderQuality RenderQuality::ForLevel(int level) {
    // Columns follow the member order: smoothScaling, maxQuadSubdivisions, shadows, softShadows.
    static constexpr RenderQuality presets[5] = {
        {false, 1, false, false},
        {true, 2, true, false},
        {true, 4, true, true},
        {true, 8, true, true},
        {true, 16, true, true},
    };
    // Out-of-range levels take the nearest preset: 7 gives level 4.
    return presets[std::clamp(level, 0, 4)];
}

RenderQuality RenderQuality::Current() { return ForLevel(Engine::QualityLevel()); }

} // namespace engine
