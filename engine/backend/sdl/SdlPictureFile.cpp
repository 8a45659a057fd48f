// PictureFile on SDL_image: every format SDL_image reads (PNG and SVG among them).
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Renderer.h"

namespace engine {

PictureFile::Decoded PictureFile::Read(const std::filesystem::path& file) {
    Decoded out;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        out.error = IMG_GetError();
        return out;
    }
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        out.error = std::string("cannot convert: ") + SDL_GetError();
        SDL_FreeSurface(loaded);
        return out;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    if (rgba != loaded) SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    return out;
}

bool PictureFile::WritePng(const PixelImage& image, const std::filesystem::path& file) {
    if (image.pixels.empty()) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("Renderer: cannot save " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
