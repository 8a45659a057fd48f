#pragma once
// What the engine's quality levels (0 lowest .. 4 highest) change in drawing:
// smooth (linear) filtering of scaled pictures, how finely world quads are cut
// so textures stay straight under perspective, and how round rounded corners are.
// The level itself is an engine setting (Engine::SetQualityLevel).
namespace engine {

struct RenderQuality {
    bool smoothScaling = true;
    int maxQuadSubdivisions = 16;
    int cornerSegments = 8; // per quarter circle

    static RenderQuality ForLevel(int level);
    // For the engine's current level.
    static RenderQuality Current();
};

} // namespace engine
