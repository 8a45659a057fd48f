#pragma once
// The renderer: the drawing operations every drawable uses, on a window or
// offscreen. The platform implements it (backend/sdl/SdlRenderer: SDL_Renderer,
// accelerated when there is a GPU, software otherwise or offscreen); the clip
// stack, the frame count and the quality of the frame are kept here.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RectF.h"
#include "engine/core/RenderTarget.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Sprite.h"
#include "engine/render/StreamingTexture.h"

namespace engine {

struct Vertex {
    float x = 0, y = 0; // pixels
    Color color;
    float u = 0, v = 0; // texture coordinates 0..1
};

// Pixels read back from a frame, 32-bit RGBA, row-major, top row first.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<Color> pixels;
    Color At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class Renderer : public RenderTarget {
public:
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Output size in pixels (follows the window; high-DPI aware).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool IsAccelerated() const = 0;
    virtual bool IsOffscreen() const = 0;
    // Offscreen only: a new target of this size (window renderers follow their window).
    virtual void ResizeOffscreen(int width, int height) = 0;

    // Takes the engine's quality level for this frame, clears and starts it.
    // On the window's output a letterboxed screen is drawn in its area, the
    // bars in Letterbox::barColor().
    void BeginFrame(Color clear) final;
    // Where this frame draws, in output pixels (the whole output unless the
    // screen is letterboxed); drawing coordinates start at its top-left corner.
    // Before the first frame: the whole output.
    RectF DrawnArea() const;
    const RenderQuality& Quality() const { return quality_; }
    // Overrides the quality until the next BeginFrame (tests, tools).
    void SetQuality(const RenderQuality& quality) { quality_ = quality; }
    // Draws the sprite stretched into dst, tinted, turned by angleDegrees
    // (clockwise on screen) around the pivot (fractions of dst). With sliced and a
    // 9-slice border the corners keep their size and the edges and centre stretch.
    virtual void DrawSprite(const Sprite& sprite, const RectF& dst, Color tint = {}, float angleDegrees = 0,
                            float pivotX = 0.5f, float pivotY = 0.5f, bool sliced = false) = 0;
    // Part of a sprite (source in the sprite's pixels) into dst, no rotation.
    virtual void DrawSpriteRegion(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint = {}) = 0;
    virtual void FillRect(const RectF& rect, Color color) = 0;
    virtual void FillRoundedRect(const RectF& rect, float radius, Color color) = 0;
    void DrawRectOutline(const RectF& rect, float thickness, Color color);
    // A streaming picture (camera frames) stretched into dst, opaque; src is a
    // part of it in its pixels (the whole picture when empty).
    virtual void DrawStreamingTexture(StreamingTexture& texture, const RectF& dst, const RectF& src = {}) = 0;
    // Triangles; with no indices every three vertices make one. texture may be null.
    virtual void DrawGeometry(const Sprite* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices = {}) = 0;

    // Clips are intersected with the enclosing one; PopClip restores it.
    void PushClip(const RectF& rect);
    void PopClip();
    bool IsClipped(const RectF& rect) const; // true when nothing of rect would show

    // Presents the frame (a window) and counts it.
    void EndFrame() final;
    std::uint64_t FramesDrawn() const { return frames_; }

    // The pixels of the current drawing target. Offscreen: any time (the last
    // frame stays). Window: call between BeginFrame and EndFrame.
    virtual PixelImage ReadPixels() const = 0;
    // Frees what the last keepFrames drawn frames did not use (pictures of a
    // screen that was left, decoded pixels a texture already holds); called
    // when the screen goes still, and now and then while frames run. Drawing
    // the same picture again makes it anew.
    virtual void ReleaseUnused(std::uint64_t keepFrames = 1) { (void)keepFrames; }
    // The same for a moment that has settled (the end screen is up): what the
    // frames of the last seconds did not draw goes; what the last drawn frame
    // shows always stays.
    virtual void ReleaseNotDrawnFor(double seconds) { (void)seconds; }
    bool SavePNG(const std::filesystem::path& path) const;

    // Unique per renderer (and per offscreen size): what a picture keeps for a
    // renderer is keyed by it.
    std::uint64_t Serial() const { return serial_; }
    // False once the renderer with this serial is destroyed (pictures free their textures by it).
    static bool IsAlive(std::uint64_t serial);

    Renderer& Drawing() final { return *this; }

protected:
    virtual void Clear(Color clear) = 0;
    virtual void Present() = 0;
    // The innermost clip changed (none when the stack is empty).
    virtual void ApplyClip() = 0;
    // The drawn area changed: draw into it (letterboxed) or into the whole output.
    virtual void ApplyViewport(bool letterboxed) = 0;
    const std::vector<RectF>& Clips() const { return clips_; }
    // Drawing into an empty clip shows nothing.
    bool ClippedAway() const { return !clips_.empty() && clips_.back().Empty(); }
    // Retires the serial (the old textures are gone) and takes a new one.
    void Reissue();
    // Retires the serial for good (the renderer is going).
    void Retire();

    RenderQuality quality_;
    std::uint64_t frames_ = 0;

private:
    std::uint64_t serial_ = 0;
    std::vector<RectF> clips_;
    RectF drawnArea_{};
};

} // namespace engine
