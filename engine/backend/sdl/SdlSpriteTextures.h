#pragma once
// What an SDL renderer keeps for a picture: its texture per renderer, and
// copies of parts already stretched and tinted (for the software renderer).
// Kept with the picture (Sprite::RendererData) and freed with it; textures of
// a renderer that is gone went with that renderer.
//
// All pictures of a renderer share one budget of texture bytes: after each
// frame (EndFrame) those drawn longest ago go until the rest fits, never one
// drawn in that frame, and decoded pixels no draw read go back to their
// files. Nothing outside this class keeps a texture pointer past the draw
// call that asked for it, so whatever goes is simply made again when drawn.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class SdlSpriteTextures : public Sprite::RendererData {
public:
    ~SdlSpriteTextures() override;

    // The sprite's texture for this renderer, made on first use; frame is the
    // renderer's frame count. Null when it cannot be made (logged).
    // With a drawn size smaller than a large picture, the texture is made at
    // that size (sampled as a stretch would: smooth or nearest), so the
    // driver keeps no more pixels than the screen shows; drawn larger later,
    // it is made again at least half as large again (at most whole). Its size (SDL_QueryTexture) may thus be
    // smaller than the picture's: source rectangles scale with it.
    static SDL_Texture* TextureFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                   std::uint64_t frame, int drawnWidth = 0, int drawnHeight = 0, bool smooth = true);
    // A texture of a part of the picture already stretched to w×h and tinted,
    // kept while it is drawn (software renderers: there scaling and tinting
    // each frame cost many times a plain copy). Only the crop of the w×h
    // result is made (what is on screen of a larger picture), pixel for pixel
    // as in the whole. frame is the renderer's frame count; parts not drawn
    // for a while are dropped. Null when it cannot be made.
    static SDL_Texture* BakedFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                 const SDL_Rect& source, int w, int h, const SDL_Rect& crop, Color tint, bool smooth,
                                 std::uint64_t frame);
    // Prepared parts the sprite holds now.
    static std::size_t BakedCount(const Sprite& sprite);
    // Keeps only what the renderer drew from in frames >= keepFrom (what a
    // still screen shows) and hands back decoded pixels that can be read
    // again from their files: the pictures of a left screen go, and what is
    // shown is kept once, as the texture it is drawn from. Main thread.
    struct Trimmed {
        std::size_t textures = 0, pictures = 0;
    };
    static Trimmed Trim(std::uint64_t rendererSerial, std::uint64_t keepFrom);
    // Drops only the textures and copies last drawn before keepFrom (what no
    // frame has shown for a while, while frames still run); decoded pixels
    // stay, as some are decoded ahead of their first draw. Main thread.
    static Trimmed DropIdle(std::uint64_t rendererSerial, std::uint64_t keepFrom);
    // After drawing frame (the renderer's stamp for it): hands back decoded
    // pixels of pictures it drew from that nothing read in the frame, and drops the least recently drawn
    // textures and copies until the renderer's bytes fit budgetBytes; what
    // the frame drew stays even when it alone is over. Main thread.
    static Trimmed EndFrame(std::uint64_t rendererSerial, std::uint64_t frame, std::size_t budgetBytes);
    // Bytes of textures and prepared copies kept for the renderer now.
    static std::size_t BytesFor(std::uint64_t rendererSerial);

private:
    // The sprite's data, made when there is none; the sprite's lock is held.
    static SdlSpriteTextures& Of(const Sprite& sprite);
    // Trim (pictures: also decoded pixels) or DropIdle.
    static Trimmed DropDrawnBefore(std::uint64_t rendererSerial, std::uint64_t keepFrom, bool pictures);
    void DropBaked(std::size_t index);
    // Frees one full texture and keeps the account.
    static void DropTexture(std::uint64_t serial, SDL_Texture* texture, std::size_t bytes);

    struct CachedTexture {
        std::uint64_t serial;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
        std::size_t bytes;
        int w, h; // the texture's size: the picture's, or smaller
        bool smooth;
    };
    std::vector<CachedTexture> textures_;
    struct BakedTexture {
        std::uint64_t serial;
        int x, y, sw, sh, w, h, cx, cy, cw, ch;
        Color tint;
        bool smooth;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
        std::size_t Bytes() const { return static_cast<std::size_t>(cw) * static_cast<std::size_t>(ch) * 4; }
    };
    std::vector<BakedTexture> baked_;
};

} // namespace engine
