#pragma once
// A picture: pixels kept as an SDL surface (so loading needs no renderer), with
// textures made lazily for each renderer that draws it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Sprite {
public:
    // Takes ownership of the surface; converts it to 32-bit RGBA when needed.
    Sprite(std::string name, SDL_Surface* surface);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Reads a PNG or SVG (anything SDL_image reads) and the optional 9-slice
    // sidecar "<stem>.slice.json" beside it. Null (and one log line) when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string name);
    // A plain w×h sprite of one colour (placeholders, tests).
    static std::shared_ptr<Sprite> Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                         std::uint8_t b, std::uint8_t a = 255);

    // Read-only after construction (except border, which scene data may set).
    std::string name;
    int width = 0, height = 0;
    // 9-slice border in pixels: left, top, right, bottom.
    std::array<int, 4> border{0, 0, 0, 0};

    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
    // Pixels as 32-bit RGBA (SDL_PIXELFORMAT_RGBA32).
    SDL_Surface* Surface() const { return surface_; }

    // What a part of the picture holds (pixels, clamped to the picture), so a
    // renderer can take a faster way: fully opaque, or one colour throughout.
    struct RegionInfo {
        bool opaque = false;
        bool uniform = false;
        Color color; // the one colour, when uniform
    };
    RegionInfo Analyse(int x, int y, int w, int h) const;

    // The texture for this renderer, made on first use. Renderer thread only.
    SDL_Texture* TextureFor(SDL_Renderer* renderer, std::uint64_t rendererSerial) const;
    // Call after changing the surface's pixels: textures and analyses are made again.
    void Invalidate();

private:
    struct CachedTexture {
        std::uint64_t serial;
        SDL_Texture* texture;
    };
    SDL_Surface* surface_ = nullptr;
    mutable std::mutex mutex_;
    mutable std::vector<CachedTexture> textures_;
    struct CachedRegion {
        int x, y, w, h;
        RegionInfo info;
    };
    mutable std::vector<CachedRegion> regions_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
