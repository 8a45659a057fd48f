#pragma once
// A picture whose pixels change often (camera frames): kept as 32-bit RGBA rows
// with a version that grows on each change; the renderer keeps one streaming
// texture for it and updates that only when the version moved, instead of a
// new texture each time. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class StreamingTexture {
public:
    // The renderer's own data for the picture (its texture), made by the renderer.
    class RendererData {
    public:
        virtual ~RendererData() = default;
    };

    StreamingTexture() = default;
    ~StreamingTexture();
    StreamingTexture(const StreamingTexture&) = delete;
    StreamingTexture& operator=(const StreamingTexture&) = delete;

    // Copies width x height RGBA pixels, rows stride bytes apart (top row
    // first); the texture takes them at its next draw. Ignored (false) for a
    // null buffer, a non-positive size or a stride shorter than a row.
    bool SetPixels(int width, int height, const std::uint8_t* rgba, std::size_t stride);
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    const std::uint8_t* Pixels() const { return pixels_.data(); }
    // Grows with every SetPixels that took a picture.
    std::uint64_t Version() const { return version_; }

    // For the renderer: its data, and a count of texture updates it made
    // (one per changed picture, not one per draw).
    RendererData* GetRendererData() const { return rendererData_.get(); }
    void SetRendererData(std::unique_ptr<RendererData> data) { rendererData_ = std::move(data); }
    void CountUpload() { ++uploads_; }
    std::uint64_t Uploads() const { return uploads_; }

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    std::uint64_t version_ = 0, uploads_ = 0;
    std::unique_ptr<RendererData> rendererData_;
};

} // namespace engine
