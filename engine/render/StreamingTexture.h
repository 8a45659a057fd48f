#pragma once
// A picture whose pixels change often (camera frames): kept as 32-bit RGBA rows
// and uploaded into one streaming texture per renderer when it changed, instead
// of a new texture each time. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class StreamingTexture {
public:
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
    // Counts SetPixels calls that changed the picture.
    std::uint64_t Version() const { return version_; }

    // The texture for this renderer, updated when the pixels changed. Null when
    // SDL cannot make one (logged once). Used by Renderer.
    SDL_Texture* TextureFor(SDL_Renderer* renderer, std::uint64_t rendererSerial);
    // Uploads done so far (a texture update per changed picture, not per draw).
    std::uint64_t Uploads() const { return uploads_; }

private:
    void Release();

    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    std::uint64_t version_ = 0, uploadedVersion_ = 0, uploads_ = 0;
    SDL_Texture* texture_ = nullptr;
    std::uint64_t textureSerial_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool failureLogged_ = false;
};

} // namespace engine
