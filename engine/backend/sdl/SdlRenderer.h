#pragma once
// The renderer on SDL: SDL_Renderer on a window (accelerated when there is one,
// software otherwise) or offscreen on a surface (headless screenshots, tests).
#include <cstddef>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/StampHistory.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // Which renderer a window gets. Auto: OpenGL where a graphics device can
    // run it; where the only OpenGL would be a software rasteriser (no GPU
    // device, or LIBGL_ALWAYS_SOFTWARE), SDL's own software renderer, which
    // is faster there and loads no GL stack. SDL_RENDER_DRIVER still wins.
    enum class Choice { Auto, Software, OpenGL };
    static Choice ParseChoice(const std::string& text, bool& known);
    // Null when SDL cannot make a renderer for the window (logged).
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, Choice choice = Choice::Auto);
    // Needs no display: a software renderer drawing into a w×h surface.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;

    int Width() const override;
    int Height() const override;
    bool IsAccelerated() const override { return accelerated_; }
    bool IsOffscreen() const override { return surface_ != nullptr; }
    void ResizeOffscreen(int width, int height) override;

    void DrawSprite(const Sprite& sprite, const RectF& dst, Color tint = {}, float angleDegrees = 0, float pivotX = 0.5f,
                    float pivotY = 0.5f, bool sliced = false) override;
    void DrawSpriteRegion(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint = {}) override;
    void DrawStreamingTexture(StreamingTexture& texture, const RectF& dst, const RectF& src = {}) override;
    void FillRect(const RectF& rect, Color color) override;
    void FillRoundedRect(const RectF& rect, float radius, Color color) override;
    void DrawGeometry(const Sprite* texture, std::span<const Vertex> vertices, std::span<const int> indices = {}) override;
    PixelImage ReadPixels() const override;
    void ReleaseUnused(std::uint64_t keepFrames = 1) override;
    void ReleaseNotDrawnFor(double seconds) override;
    void Undrawn() override;

    SDL_Renderer* Native() const { return renderer_; }

    // A texture coordinate as the software renderer's triangles get it: SDL
    // turns it into a whole texel and may step one texel past the picture's
    // edge (reading the row before its first one, which crashes when the
    // pixels begin a mapping of their own), so 0..1 is mapped 1.5 texels
    // inside the picture's edges (a picture under 4 texels is only kept to 0..1).
    static float SoftwareTexCoord(float uv, int size);

    // Bytes of textures and prepared copies all pictures may keep between
    // frames; what a frame draws stays even when it alone is more. Drawn
    // longest ago goes first (see SdlSpriteTextures).
    static constexpr std::size_t kDefaultTextureBudget = 12u << 20;
    void SetTextureBudget(std::size_t bytes) { textureBudget_ = bytes; }
    std::size_t TextureBudget() const { return textureBudget_; }
    // Frames a new scene draws before what only the left one used is freed
    // (a scene may show some of its pictures a frame or two after loading).
    static constexpr std::uint64_t kSceneSettleFrames = 3;
    // ... or this long after its first frame, when it stopped drawing before that.
    static constexpr double kSceneSettleSeconds = 0.5;
    // While frames run, pictures no frame has drawn for this long lose their
    // textures and copies (made again when next drawn): a screen that shows
    // less than the budget holds keeps only its own. Looked at about once a second.
    static constexpr double kDefaultIdleSeconds = 8.0;
    void SetIdleSeconds(double seconds) { idleSeconds_ = seconds; }
    double IdleSeconds() const { return idleSeconds_; }
    // Text faces (TextRenderer::Shared) no text has needed for this long
    // close, and those a new scene has not used by the time it settles:
    // opening one again costs a few milliseconds, so not between two turns.
    static constexpr double kFaceIdleSeconds = 30.0;

    // How a picture drawn at another size than its own is drawn. The software
    // renderer pays per pixel for each stretch and tint, so it draws prepared
    // copies; a GPU stretches for free but keeps each texture, so a large
    // picture drawn smaller is uploaded at the size it is drawn. Whole: the
    // plain texture stretched (a GPU's way without the smaller upload).
    enum class ScaledPictures { PreparedCopies, DrawnSizeTextures, Whole };
    void SetScaledPictures(ScaledPictures way) { scaled_ = way; }

protected:
    void Clear(Color clear) override;
    void Present() override;
    void ApplyClip() override;
    void ApplyViewport(bool letterboxed) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool accelerated);
    // The sprite's texture; drawnW×drawnH (0: unknown) is the size the whole
    // picture is drawn at, so it may be uploaded smaller (see ScaledPictures).
    SDL_Texture* Texture(const Sprite& sprite, float drawnW = 0, float drawnH = 0) const;
    // Nothing of bounds (output pixels of the drawn area) shows: outside it or the clip.
    bool OffScreen(const RectF& bounds) const;
    // Draws a uniform part of a sprite as a fill (true), else notes whether it is opaque.
    bool CopyAsFill(const Sprite& sprite, const RectF& src, const RectF& dst, Color tint);
    void SetCopyBlend(SDL_Texture* texture, Color tint, bool rotated) const;
    bool DrawBaked(const Sprite& sprite, const SDL_Rect& src, const RectF& dst, Color tint);
    void SetDrawColor(Color c);
    // What only the scene before the new one drew goes.
    void SettleScene();
    // About once a second: what has been idle for idleSeconds_ goes (see
    // kDefaultIdleSeconds), never what frame lastDrawn drew.
    void ReleaseIdle(double now, std::uint64_t lastDrawn);
    // Drops the textures and copies last drawn before keepFrom and closes the
    // faces last used at or before facesUsedUpTo (each only when given).
    struct Released {
        std::size_t textures = 0, bytes = 0, faces = 0;
    };
    Released ReleaseBefore(std::optional<std::uint64_t> keepFrom, std::optional<std::uint64_t> facesUsedUpTo);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool accelerated_ = false;
    bool lastCopyOpaque_ = false;
    ScaledPictures scaled_ = ScaledPictures::PreparedCopies;
    std::size_t textureBudget_ = kDefaultTextureBudget;
    // The stamp of a new scene's first frame, until its pictures are sorted out.
    std::optional<std::uint64_t> sceneFirstFrame_;
    std::optional<double> sceneFirstTime_;
    std::uint64_t sceneFaceUses_ = 0; // the faces' use stamp when the scene loaded
    double idleSeconds_ = kDefaultIdleSeconds;
    double nextIdleLook_ = 0;
    StampHistory drawnFrames_, faceUses_;
    Subscription sceneLoaded_;
};

} // namespace engine
