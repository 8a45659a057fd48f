#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// The sidecar beside a picture: {"border":[left, top, right, bottom]}.
std::array<int, 4> ReadSliceSidecar(const std::filesystem::path& picture) {
    std::array<int, 4> border{0, 0, 0, 0};
    const auto sidecar = picture.parent_path() / (picture.stem().string() + ".slice.json");
    std::error_code ec;
    if (!std::filesystem::exists(sidecar, ec)) return border;
    try {
        std::ifstream in(sidecar);
        const auto json = nlohmann::json::parse(in);
        const auto& b = json.at("border");
        for (std::size_t i = 0; i < 4; ++i) border[i] = std::max(0, b.at(i).get<int>());
    } catch (const std::exception& e) {
        Log::Error("Sprite: cannot read slice border " + sidecar.string() + ": " + e.what());
        border = {0, 0, 0, 0};
    }
    return border;
}
} // namespace

Sprite::Sprite(std::string spriteName, SDL_Surface* surface) : name(std::move(spriteName)) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    if (surface_) {
        width = surface_->w;
        height = surface_->h;
    }
}

Sprite::~Sprite() {
    Invalidate();
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, std::string spriteName) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        Log::Error("Sprite: cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::move(spriteName), surface);
    if (!sprite->Surface()) {
        Log::Error("Sprite: cannot convert " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    sprite->border = ReadSliceSidecar(file);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Solid(std::string spriteName, int w, int h, std::uint8_t r, std::uint8_t g,
                                      std::uint8_t b, std::uint8_t a) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, a));
    return std::make_shared<Sprite>(std::move(spriteName), surface);
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer, std::uint64_t rendererSerial) const {
    if (!surface_ || !renderer) return nullptr;
    std::lock_guard lock(mutex_);
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->serial == rendererSerial) return it->texture;
        // A destroyed renderer took its textures with it.
        if (!Renderer::IsAlive(it->serial))
            it = textures_.erase(it);
        else
            ++it;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!texture) {
        Log::Error("Sprite: cannot make a texture for " + name + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back({rendererSerial, texture});
    return texture;
}

Sprite::RegionInfo Sprite::Analyse(int x, int y, int w, int h) const {
    RegionInfo info;
    if (!surface_) return info;
    const int x0 = std::clamp(x, 0, width), y0 = std::clamp(y, 0, height);
    const int x1 = std::clamp(x + w, 0, width), y1 = std::clamp(y + h, 0, height);
    if (x1 <= x0 || y1 <= y0) return info;
    std::lock_guard lock(mutex_);
    for (const auto& r : regions_)
        if (r.x == x0 && r.y == y0 && r.w == x1 - x0 && r.h == y1 - y0) return r.info;
    // RGBA32 is R, G, B, A in memory order.
    const auto* row0 = static_cast<const std::uint8_t*>(surface_->pixels) + y0 * surface_->pitch + x0 * 4;
    const Color first{row0[0], row0[1], row0[2], row0[3]};
    info.opaque = true;
    info.uniform = true;
    for (int py = y0; py < y1 && (info.opaque || info.uniform); ++py) {
        const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch + x0 * 4;
        for (int px = x0; px < x1; ++px, p += 4) {
            if (p[3] != 255) info.opaque = false;
            if (p[0] != first.r || p[1] != first.g || p[2] != first.b || p[3] != first.a) info.uniform = false;
        }
    }
    if (info.uniform) info.color = first;
    // A picture is drawn by few distinct parts (whole, nine-slice pieces, fill bars).
    if (regions_.size() >= 32) regions_.erase(regions_.begin());
    regions_.push_back({x0, y0, x1 - x0, y1 - y0, info});
    return info;
}

namespace {
// Parts not drawn for this many frames are dropped; a picture keeps at most
// this many pixels of baked parts (a shared panel picture serves many panels).
constexpr std::uint64_t kBakedIdleFrames = 90;
constexpr std::size_t kBakedPixelBudget = 4u << 20;

std::uint8_t Scale8(unsigned v, unsigned by) { return static_cast<std::uint8_t>((v * by + 127) / 255); }
} // namespace

void Sprite::DropBaked(std::size_t index) const {
    if (Renderer::IsAlive(baked_[index].serial)) SDL_DestroyTexture(baked_[index].texture);
    baked_.erase(baked_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::size_t Sprite::BakedCount() const {
    std::lock_guard lock(mutex_);
    return baked_.size();
}

SDL_Texture* Sprite::BakedFor(SDL_Renderer* renderer, std::uint64_t rendererSerial, const SDL_Rect& source, int w, int h,
                              Color tint, bool smooth, std::uint64_t frame) const {
    if (!surface_ || !renderer || w < 1 || h < 1) return nullptr;
    const int x0 = std::clamp(source.x, 0, width), y0 = std::clamp(source.y, 0, height);
    const int sw = std::min(source.x + source.w, width) - x0, sh = std::min(source.y + source.h, height) - y0;
    if (sw < 1 || sh < 1) return nullptr;
    std::lock_guard lock(mutex_);
    std::size_t pixels = 0;
    for (std::size_t i = baked_.size(); i-- > 0;) {
        BakedTexture& b = baked_[i];
        if (b.serial == rendererSerial && b.x == x0 && b.y == y0 && b.sw == sw && b.sh == sh && b.w == w && b.h == h &&
            b.tint == tint && b.smooth == smooth) {
            b.lastUsed = frame;
            return b.texture;
        }
        if (frame > b.lastUsed + kBakedIdleFrames || !Renderer::IsAlive(b.serial))
            DropBaked(i);
        else
            pixels += static_cast<std::size_t>(b.w) * static_cast<std::size_t>(b.h);
    }
    // Over budget: the least recently drawn go first.
    const std::size_t needed = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (needed > kBakedPixelBudget) return nullptr;
    while (!baked_.empty() && pixels + needed > kBakedPixelBudget) {
        std::size_t oldest = 0;
        for (std::size_t i = 1; i < baked_.size(); ++i)
            if (baked_[i].lastUsed < baked_[oldest].lastUsed) oldest = i;
        pixels -= static_cast<std::size_t>(baked_[oldest].w) * static_cast<std::size_t>(baked_[oldest].h);
        DropBaked(oldest);
    }

    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    const auto* src = static_cast<const std::uint8_t*>(surface_->pixels);
    const int pitch = surface_->pitch;
    auto texel = [&](int px, int py) { return src + (y0 + py) * pitch + (x0 + px) * 4; };
    for (int y = 0; y < h; ++y) {
        auto* dst = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, out);
    SDL_FreeSurface(out);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    baked_.push_back({rendererSerial, x0, y0, sw, sh, w, h, tint, smooth, texture, frame});
    return texture;
}

void Sprite::Invalidate() {
    std::lock_guard lock(mutex_);
    regions_.clear();
    while (!baked_.empty()) DropBaked(baked_.size() - 1);
    for (const auto& t : textures_)
        if (Renderer::IsAlive(t.serial)) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

} // namespace engine
