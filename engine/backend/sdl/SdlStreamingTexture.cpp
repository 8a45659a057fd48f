/*
 * Gives a streaming picture one SDL texture that follows its pixels. TextureFor finds or creates
 * the holder attached to the picture, releases a texture that no longer fits the renderer or size,
 * makes a new one if needed, and uploads only when the versions differ.
 */
#include "engine/backend/sdl/SdlStreamingTexture.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

SdlStreamingTexture::~SdlStreamingTexture() { Release(); }

// Forgets the pointer even when the renderer is gone, and sets version_ to 0 so that the next
// texture doesn't count as already filled.
void SdlStreamingTexture::Release() {
    if (texture_ && Renderer::IsAlive(serial_)) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    serial_ = 0;
    version_ = 0;
}

SDL_Texture* SdlStreamingTexture::TextureFor(StreamingTexture& picture, SDL_Renderer* renderer,
                                             std::uint64_t rendererSerial) {
    if (!renderer || picture.Empty()) return nullptr;
    auto* mine = dynamic_cast<SdlStreamingTexture*>(picture.GetRendererData());
    if (!mine) {
        auto made = std::make_unique<SdlStreamingTexture>();
        mine = made.get();
        picture.SetRendererData(std::move(made));
    }
    if (mine->texture_ &&
        (mine->serial_ != rendererSerial || mine->width_ != picture.Width() || mine->height_ != picture.Height()))
        mine->Release();
    if (!mine->texture_) {
        mine->texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                           picture.Width(), picture.Height());
        if (!mine->texture_) {
            if (!mine->failureLogged_)
                Log::Error("SdlStreamingTexture: cannot make a " + std::to_string(picture.Width()) + "x" +
                           std::to_string(picture.Height()) + " texture: " + SDL_GetError());
            // Stays set for the life of this holder, so repeated failures don't fill the log each
            // frame.
            mine->failureLogged_ = true;
            return nullptr;
        }
        mine->serial_ = rendererSerial;
        mine->width_ = picture.Width();
        mine->height_ = picture.Height();
        // Without blending, a draw overwrites what lies beneath and ignores the picture's alpha.
        SDL_SetTextureBlendMode(mine->texture_, SDL_BLENDMODE_NONE);
    }
    if (mine->version_ != picture.Version()) {
        SDL_UpdateTexture(mine->texture_, nullptr, picture.Pixels(), picture.Width() * 4);
        mine->version_ = picture.Version();
        picture.CountUpload();
    }
    return mine->texture_;
}

} // namespace engine
