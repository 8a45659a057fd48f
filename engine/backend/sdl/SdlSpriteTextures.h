#pragma once
// What an SDL renderer keeps for a picture: its texture per renderer, and
// copies of parts already stretched and tinted (for the software renderer).
// Kept with the picture (Sprite::RendererData) and freed with it; textures of
// a renderer that is gone went with that renderer.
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
    static SDL_Texture* TextureFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                   std::uint64_t frame);
    // A texture of a part of the picture already stretched to w×h and tinted,
    // kept while it is drawn (software renderers: there scaling and tinting
    // each frame cost many times a plain copy). frame is the renderer's frame
    // count; parts not drawn for a while are dropped. Null when it cannot be made.
    static SDL_Texture* BakedFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                 const SDL_Rect& source, int w, int h, Color tint, bool smooth, std::uint64_t frame);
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

private:
    // The sprite's data, made when there is none; the sprite's lock is held.
    static SdlSpriteTextures& Of(const Sprite& sprite);
    void DropBaked(std::size_t index);

    struct CachedTexture {
        std::uint64_t serial;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    std::vector<CachedTexture> textures_;
    struct BakedTexture {
        std::uint64_t serial;
        int x, y, sw, sh, w, h;
        Color tint;
        bool smooth;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    std::vector<BakedTexture> baked_;
};

} // namespace engine
