#pragma once
// What an SDL renderer keeps for a streaming picture: one streaming texture,
// made for the renderer that draws it and updated when the picture's version
// moved. Kept with the picture and freed with it; a texture of a renderer that
// is gone went with that renderer.
#include <cstdint>

#include "engine/render/StreamingTexture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlStreamingTexture : public StreamingTexture::RendererData {
public:
    ~SdlStreamingTexture() override;

    // The picture's texture for this renderer with its newest pixels. Null
    // when SDL cannot make one (logged once per picture).
    static SDL_Texture* TextureFor(StreamingTexture& picture, SDL_Renderer* renderer, std::uint64_t rendererSerial);

private:
    void Release();

    SDL_Texture* texture_ = nullptr;
    std::uint64_t serial_ = 0, version_ = 0;
    int width_ = 0, height_ = 0;
    bool failureLogged_ = false;
};

} // namespace engine
