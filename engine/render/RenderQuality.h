#pragma once
// What the engine's quality levels (0 lowest .. 4 highest) change in drawing,
// each step a real saving on a slow (software) renderer:
//   level 0  no drop shadows under panels, buttons and texts; pictures scaled
//            without smoothing; world quads in one piece
//   level 1  sharp shadows; smooth scaling; quads cut in 2 × 2
//   level 2  soft (blurred) panel shadows; quads in 4 × 4
//   level 3  quads in 8 × 8
//   level 4  quads in 16 × 16, so textures stay straight under a steep camera
// The level itself is an engine setting (Engine::SetQualityLevel).
namespace engine {

struct RenderQuality {
    bool smoothScaling = true;
    int maxQuadSubdivisions = 16;
    bool shadows = true;
    bool softShadows = true;

    static RenderQuality ForLevel(int level);
    // For the engine's current level.
    static RenderQuality Current();
};

} // namespace engine
