#pragma once
// A picture: its pixels kept in memory as 32-bit RGBA (so loading needs no
// renderer), and whatever a renderer keeps for drawing it (its textures),
// made on first draw.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Sprite {
public:
    // The renderer's own data for a picture; see RendererData() below.
    class RendererData {
    public:
        virtual ~RendererData() = default;
    };

    // Takes w×h pixels, R, G, B, A bytes per pixel, rows top to bottom
    // (straight alpha). Missing bytes are transparent.
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // Reads a PNG or SVG (through the platform's picture reader) and the
    // optional 9-slice sidecar "<stem>.slice.json" beside it. Null (and one log
    // line) when it cannot be read.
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
    // Pixels as R, G, B, A bytes, Pitch() bytes a row. After writing through
    // MutablePixels, call Invalidate.
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    std::uint8_t* MutablePixels() { return pixels_.data(); }
    int Pitch() const { return width * 4; }
    Color PixelAt(int x, int y) const;

    // What a part of the picture holds (pixels, clamped to the picture), so a
    // renderer can take a faster way: fully opaque, or one colour throughout.
    struct RegionInfo {
        bool opaque = false;
        bool uniform = false;
        Color color; // the one colour, when uniform
    };
    RegionInfo Analyse(int x, int y, int w, int h) const;

    // Call after changing the pixels: the renderer's data and the analyses are made again.
    void Invalidate();

    // The renderer's data for this picture (textures), kept with it and
    // dropped with it or by Invalidate. Hold Lock() while reading or setting
    // it. Renderer thread only.
    std::unique_lock<std::mutex> Lock() const { return std::unique_lock(mutex_); }
    RendererData* GetRendererData() const { return rendererData_.get(); }
    void SetRendererData(std::unique_ptr<RendererData> data) const { rendererData_ = std::move(data); }

private:
    std::vector<std::uint8_t> pixels_;
    mutable std::mutex mutex_;
    struct CachedRegion {
        int x, y, w, h;
        RegionInfo info;
    };
    mutable std::vector<CachedRegion> regions_;
    mutable std::unique_ptr<RendererData> rendererData_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
