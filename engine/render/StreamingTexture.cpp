#include "engine/render/StreamingTexture.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

StreamingTexture::~StreamingTexture() { Release(); }

void StreamingTexture::Release() {
    // A destroyed renderer took its textures with it.
    if (texture_ && Renderer::IsAlive(textureSerial_)) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureSerial_ = 0;
}

bool StreamingTexture::SetPixels(int width, int height, const std::uint8_t* rgba, std::size_t stride) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    if (!rgba || width <= 0 || height <= 0 || stride < row) return false;
    pixels_.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) std::memcpy(pixels_.data() + row * y, rgba + stride * y, row);
    width_ = width;
    height_ = height;
    ++version_;
    return true;
}

SDL_Texture* StreamingTexture::TextureFor(SDL_Renderer* renderer, std::uint64_t rendererSerial) {
    if (!renderer || Empty()) return nullptr;
    if (texture_ && (textureSerial_ != rendererSerial || textureWidth_ != width_ || textureHeight_ != height_))
        Release();
    if (!texture_) {
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        if (!texture_) {
            if (!failureLogged_)
                Log::Error("StreamingTexture: cannot make a " + std::to_string(width_) + "x" + std::to_string(height_) +
                           " texture: " + SDL_GetError());
            failureLogged_ = true;
            return nullptr;
        }
        textureSerial_ = rendererSerial;
        textureWidth_ = width_;
        textureHeight_ = height_;
        uploadedVersion_ = 0;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    if (uploadedVersion_ != version_) {
        SDL_UpdateTexture(texture_, nullptr, pixels_.data(), width_ * 4);
        uploadedVersion_ = version_;
        ++uploads_;
    }
    return texture_;
}

} // namespace engine
