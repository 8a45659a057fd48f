#pragma once
// What the engine's quality levels (0 lowest .. 4 highest) change in drawing:
// smooth (linear) filtering of scaled pictures, and how finely world quads are
// cut so textures stay straight under perspective.
// The level itself is an engine setting (Engine::SetQualityLevel).
namespace engine {

struct RenderQuality {
    bool smoothScaling = true;
    int maxQuadSubdivisions = 16;

    static RenderQuality ForLevel(int level);
    // For the engine's current level.
    static RenderQuality Current();
};

} // namespace engine
