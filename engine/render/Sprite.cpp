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

void Sprite::Invalidate() {
    std::lock_guard lock(mutex_);
    regions_.clear();
    for (const auto& t : textures_)
        if (Renderer::IsAlive(t.serial)) SDL_DestroyTexture(t.texture);
    textures_.clear();
}

} // namespace engine
