#pragma once
// A picture: its pixels kept in memory as 32-bit RGBA (so loading needs no
// renderer), and whatever a renderer keeps for drawing it (its textures),
// made on first draw.
//
// A picture read from a PNG file knows its size from the file's header and
// decodes its pixels only when they are first asked for, so a screen pays
// only for the pictures it shows. Once a renderer has what it draws from, it
// may hand the decoded pixels back (ReleasePixels); they are decoded again
// from the file when next needed. Pictures made in code, or changed through
// MutablePixels, keep their pixels.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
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
    // line) when it cannot be read. A PNG is only opened for its size here and
    // decoded on first use (a file that then fails to decode logs once and
    // stays transparent).
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string name);
    // A picture made in code that can be made again (a rendered text): it
    // starts with rgba, and once a renderer handed its pixels back, remake
    // gives them anew (it must give w×h pixels; otherwise transparent, logged).
    using Remake = std::function<std::vector<std::uint8_t>()>;
    static std::shared_ptr<Sprite> Remakeable(std::string name, int w, int h, std::vector<std::uint8_t> rgba, Remake remake);
    // A plain w×h sprite of one colour (placeholders, tests).
    static std::shared_ptr<Sprite> Solid(std::string name, int w, int h, std::uint8_t r, std::uint8_t g,
                                         std::uint8_t b, std::uint8_t a = 255);

    // Read-only after construction (except border, which scene data may set).
    std::string name;
    int width = 0, height = 0;
    // 9-slice border in pixels: left, top, right, bottom.
    std::array<int, 4> border{0, 0, 0, 0};

    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
    // Pixels as R, G, B, A bytes, Pitch() bytes a row, decoded first when
    // needed. After writing through MutablePixels, call Invalidate; a changed
    // picture no longer follows its file and keeps its pixels.
    // WARNING: the pointer stays valid until ReleasePixels (main thread only).
    const std::uint8_t* Pixels() const {
        EnsurePixels();
        reads_.fetch_add(1, std::memory_order_relaxed);
        return pixels_.data();
    }
    std::uint8_t* MutablePixels();
    // Decodes now when not yet decoded, handing out no pointer: safe on any
    // thread (a worker preparing what a screen is about to show).
    void Decode() const { EnsurePixels(); }
    int Pitch() const { return width * 4; }
    // Whether the decoded pixels are in memory now.
    bool HasPixels() const { return decoded_.load(std::memory_order_acquire); }
    // Read from a file (or remakeable), so its pixels can be handed back and made again.
    bool FollowsFile() const;
    // Frees the decoded pixels of a picture that follows its file; true when
    // something was freed. Pictures made in code keep theirs (unless remakeable).
    bool ReleasePixels() const;
    // ReleasePixels when nothing read the pixels since the previous call (a
    // renderer calls it once a frame: what it drew from is already its texture).
    bool ReleasePixelsIfUnread() const;
    // How many pictures hold pixels they could make again now (a renderer
    // skips its tidying pass when none do).
    static std::size_t FilePixelsHeld();

    // Every picture alive, for renderers that tidy their data (main thread;
    // fn must not make or destroy pictures).
    static void ForEachLive(const std::function<void(const Sprite&)>& fn);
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
    // A picture decoded from file on first use.
    Sprite(std::string name, int width, int height, std::filesystem::path source);
    void EnsurePixels() const;

    mutable std::vector<std::uint8_t> pixels_;
    std::filesystem::path source_; // empty: made in code or changed
    Remake remake_;                // set: made in code, can be made again
    mutable std::atomic<bool> decoded_{true};
    mutable bool decodeFailed_ = false;
    mutable std::atomic<std::uint64_t> reads_{0};
    mutable std::uint64_t readsSeen_ = 0;
    mutable std::mutex pixelMutex_; // after mutex_ when both are held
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
