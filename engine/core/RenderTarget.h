#pragma once
// What the frame loop draws into. The render phase brackets a frame with
// BeginFrame and EndFrame and hands the drawables the renderer between them;
// the renderer itself (engine/render) is the one implementation, so the loop
// needs no drawing operations of its own.
#include "engine/core/Color.h"

namespace engine {

class Renderer;

class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    // Clears the output to the colour and starts a frame.
    virtual void BeginFrame(Color clear) = 0;
    // Shows (or finishes) the frame.
    virtual void EndFrame() = 0;
    // A frame that stepped without drawing (nothing on screen changed): the
    // target may tidy what the frames before no longer use.
    virtual void Undrawn() {}
    // The drawing operations of this target, for the drawables.
    virtual Renderer& Drawing() = 0;
};

} // namespace engine
