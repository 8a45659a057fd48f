#pragma once
// The one renderer: SDL_Renderer on a window (accelerated when there is one,
// software otherwise) or offscreen on a surface (headless screenshots, tests).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/RectF.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Sprite.h"
#include "engine/render/StreamingTexture.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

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

class Renderer {
public:
    // Null when SDL cannot make a renderer for the window (logged).
    static std::unique_ptr<Renderer> CreateForWindow(SDL_Window* window);
    // Needs no display: a software renderer drawing into a w×h surface.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Output size in pixels (follows the window; high-DPI aware).
    int Width() const;
    int Height() const;
    bool IsAccelerated() const { return accelerated_; }
    bool IsOffscreen() const { return surface_ != nullptr; }
    // Offscreen only: a new surface of this size (window renderers follow their window).
    void ResizeOffscreen(int width, int height);

    // Takes the engine's quality level for this frame.
    void BeginFrame(Color clear);
    const RenderQuality& Quality() const { return quality_; }
    // Overrides the quality until the next BeginFrame (tests, tools).
    void SetQuality(const RenderQuality& quality) { quality_ = quality; }
    // Draws the sprite stretched into dst, tinted, turned by angleDegrees
    // (clockwise on screen) around the pivot (fractions of dst). With sliced and a
    // 9-slice border the corners keep their size and the edges and centre stretch.
    void DrawSprite(const Sprite& sprite, const RectF& dst, Color tint = {}, float angleDegrees = 0,
                    float pivotX = 0.5f, float pivotY = 0.5f, bool sliced = false);
    // Part of a sprite (source in the sprite's pixels) into dst, no rotation.
    void DrawSpriteRegion(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint = {});
    void FillRect(const RectF& rect, Color color);
    void FillRoundedRect(const RectF& rect, float radius, Color color);
    void DrawRectOutline(const RectF& rect, float thickness, Color color);
    // A streaming picture (camera frames) stretched into dst, opaque; src is a
    // part of it in its pixels (the whole picture when empty).
    void DrawStreamingTexture(StreamingTexture& texture, const RectF& dst, const RectF& src = {});
    // Triangles; with no indices every three vertices make one. texture may be null.
    void DrawGeometry(const Sprite* texture, std::span<const Vertex> vertices, std::span<const int> indices = {});

    // Clips are intersected with the enclosing one; PopClip restores it.
    void PushClip(const RectF& rect);
    void PopClip();
    bool IsClipped(const RectF& rect) const; // true when nothing of rect would show

    // Presents the frame (a window) and counts it.
    void EndFrame();
    std::uint64_t FramesDrawn() const { return frames_; }

    // The pixels of the current drawing target. Offscreen: any time (the last
    // frame stays). Window: call between BeginFrame and EndFrame.
    PixelImage ReadPixels() const;
    bool SavePNG(const std::filesystem::path& path) const;

    SDL_Renderer* Native() const { return renderer_; }
    std::uint64_t Serial() const { return serial_; }
    // False once the renderer with this serial is destroyed (sprites free their textures by it).
    static bool IsAlive(std::uint64_t serial);

private:
    Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool accelerated);
    void ApplyClip();
    SDL_Texture* Texture(const Sprite& sprite) const;
    // Draws a uniform part of a sprite as a fill (true), else notes whether it is opaque.
    bool CopyAsFill(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint);
    void SetCopyBlend(SDL_Texture* texture, Color tint, bool rotated) const;
    bool DrawBaked(const Sprite& sprite, const SDL_Rect& src, const RectF& dst, Color tint);
    void SetDrawColor(Color c);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool accelerated_ = false;
    std::uint64_t serial_ = 0;
    std::uint64_t frames_ = 0;
    std::vector<RectF> clips_;
    RenderQuality quality_;
    bool lastCopyOpaque_ = false;
};

} // namespace engine
