#include "engine/backend/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// Parts not drawn for this many frames are dropped; a picture keeps at most
// this many pixels of baked parts (a shared panel picture serves many panels).
constexpr std::uint64_t kBakedIdleFrames = 90;
constexpr std::size_t kBakedPixelBudget = 4u << 20;

std::uint8_t Scale8(unsigned v, unsigned by) { return static_cast<std::uint8_t>((v * by + 127) / 255); }

// A texture of w×h RGBA pixels (pitch bytes a row); SDL copies them.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, const std::uint8_t* pixels, int w, int h, int pitch) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), w, h, 32, pitch,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!view) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, view);
    SDL_FreeSurface(view);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}
} // namespace

SdlSpriteTextures::~SdlSpriteTextures() {
    while (!baked_.empty()) DropBaked(baked_.size() - 1);
    for (const auto& t : textures_)
        if (Renderer::IsAlive(t.serial)) SDL_DestroyTexture(t.texture);
}

SdlSpriteTextures& SdlSpriteTextures::Of(const Sprite& sprite) {
    if (auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData())) return *mine;
    auto made = std::make_unique<SdlSpriteTextures>();
    SdlSpriteTextures& ref = *made;
    sprite.SetRendererData(std::move(made));
    return ref;
}

void SdlSpriteTextures::DropBaked(std::size_t index) {
    if (Renderer::IsAlive(baked_[index].serial)) SDL_DestroyTexture(baked_[index].texture);
    baked_.erase(baked_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t SdlSpriteTextures::BakedCount(const Sprite& sprite) {
    auto lock = sprite.Lock();
    auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData());
    return mine ? mine->baked_.size() : 0;
}

SDL_Texture* SdlSpriteTextures::TextureFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                           std::uint64_t frame) {
    if (sprite.width < 1 || sprite.height < 1 || !renderer) return nullptr;
    auto lock = sprite.Lock();
    auto& textures = Of(sprite).textures_;
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->serial == rendererSerial) {
            it->lastUsed = frame;
            return it->texture;
        }
        // A destroyed renderer took its textures with it.
        if (!Renderer::IsAlive(it->serial))
            it = textures.erase(it);
        else
            ++it;
    }
    SDL_Texture* texture = MakeTexture(renderer, sprite.Pixels(), sprite.width, sprite.height, sprite.Pitch());
    if (!texture) {
        Log::Error("Sprite: cannot make a texture for " + sprite.name + ": " + SDL_GetError());
        return nullptr;
    }
    textures.push_back({rendererSerial, texture, frame});
    return texture;
}

SdlSpriteTextures::Trimmed SdlSpriteTextures::Trim(std::uint64_t rendererSerial, std::uint64_t keepFrom) {
    Trimmed trimmed;
    Sprite::ForEachLive([&](const Sprite& sprite) {
        {
            auto lock = sprite.Lock();
            if (auto* mine = dynamic_cast<SdlSpriteTextures*>(sprite.GetRendererData())) {
                for (std::size_t i = mine->baked_.size(); i-- > 0;)
                    if (mine->baked_[i].serial == rendererSerial && mine->baked_[i].lastUsed < keepFrom) {
                        mine->DropBaked(i);
                        ++trimmed.textures;
                    }
                std::erase_if(mine->textures_, [&](const CachedTexture& t) {
                    if (t.serial != rendererSerial || t.lastUsed >= keepFrom) return false;
                    if (Renderer::IsAlive(t.serial)) SDL_DestroyTexture(t.texture);
                    ++trimmed.textures;
                    return true;
                });
                if (mine->baked_.empty() && mine->textures_.empty()) sprite.SetRendererData(nullptr);
            }
        }
        if (sprite.ReleasePixels()) ++trimmed.pictures;
    });
    return trimmed;
}

SDL_Texture* SdlSpriteTextures::BakedFor(const Sprite& sprite, SDL_Renderer* renderer, std::uint64_t rendererSerial,
                                         const SDL_Rect& source, int w, int h, Color tint, bool smooth,
                                         std::uint64_t frame) {
    if (sprite.width < 1 || sprite.height < 1 || !renderer || w < 1 || h < 1) return nullptr;
    const int x0 = std::clamp(source.x, 0, sprite.width), y0 = std::clamp(source.y, 0, sprite.height);
    const int sw = std::min(source.x + source.w, sprite.width) - x0, sh = std::min(source.y + source.h, sprite.height) - y0;
    if (sw < 1 || sh < 1) return nullptr;
    auto lock = sprite.Lock();
    SdlSpriteTextures& self = Of(sprite);
    auto& baked = self.baked_;
    std::size_t pixels = 0;
    for (std::size_t i = baked.size(); i-- > 0;) {
        BakedTexture& b = baked[i];
        if (b.serial == rendererSerial && b.x == x0 && b.y == y0 && b.sw == sw && b.sh == sh && b.w == w && b.h == h &&
            b.tint == tint && b.smooth == smooth) {
            b.lastUsed = frame;
            return b.texture;
        }
        if (frame > b.lastUsed + kBakedIdleFrames || !Renderer::IsAlive(b.serial))
            self.DropBaked(i);
        else
            pixels += static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.h);
    }
    // Over budget: the least recently drawn go first.
    const std::size_t needed = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (needed > kBakedPixelBudget) return nullptr;
    while (!baked.empty() && pixels + needed > kBakedPixelBudget) {
        std::size_t oldest = 0;
        for (std::size_t i = 1; i < baked.size(); ++i)
            if (baked[i].lastUsed < baked[oldest].lastUsed) oldest = i;
        pixels -= static_cast<std::size_t>(baked[oldest].w) * static_cast<std::size_t>(baked[oldest].h);
        self.DropBaked(oldest);
    }

    std::vector<std::uint8_t> out(needed * 4);
    const std::uint8_t* src = sprite.Pixels();
    const int pitch = sprite.Pitch();
    auto texel = [&](int px, int py) { return src + (y0 + py) * pitch + (x0 + px) * 4; };
    for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4;
        // Sample positions as in a stretch: pixel centres mapped onto the source.
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) * sh / h - 0.5f, 0.0f, static_cast<float>(sh - 1));
        const int ny = std::min(sh - 1, static_cast<int>((static_cast<float>(y) + 0.5f) * sh / h));
        const int y1 = static_cast<int>(fy), y2 = std::min(sh - 1, y1 + 1);
        const float ty = fy - static_cast<float>(y1);
        for (int x = 0; x < w; ++x, dst += 4) {
            float c[4];
            if (smooth) {
                const float fx = std::clamp((static_cast<float>(x) + 0.5f) * sw / w - 0.5f, 0.0f, static_cast<float>(sw - 1));
                const int x1 = static_cast<int>(fx), x2 = std::min(sw - 1, x1 + 1);
                const float tx = fx - static_cast<float>(x1);
                const std::uint8_t *a = texel(x1, y1), *b = texel(x2, y1), *d = texel(x1, y2), *e = texel(x2, y2);
                for (int k = 0; k < 4; ++k)
                    c[k] = (a[k] * (1 - tx) + b[k] * tx) * (1 - ty) + (d[k] * (1 - tx) + e[k] * tx) * ty;
            } else {
                const std::uint8_t* a = texel(std::min(sw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * sw / w)), ny);
                for (int k = 0; k < 4; ++k) c[k] = a[k];
            }
            dst[0] = Scale8(static_cast<unsigned>(c[0] + 0.5f), tint.r);
            dst[1] = Scale8(static_cast<unsigned>(c[1] + 0.5f), tint.g);
            dst[2] = Scale8(static_cast<unsigned>(c[2] + 0.5f), tint.b);
            dst[3] = Scale8(static_cast<unsigned>(c[3] + 0.5f), tint.a);
        }
    }
    SDL_Texture* texture = MakeTexture(renderer, out.data(), w, h, w * 4);
    if (!texture) return nullptr;
    baked.push_back({rendererSerial, x0, y0, sw, sh, w, h, tint, smooth, texture, frame});
    return texture;
}

} // namespace engine
