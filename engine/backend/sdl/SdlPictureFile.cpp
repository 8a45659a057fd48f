// PictureFile on SDL_image: every format SDL_image reads (PNG and SVG among them).
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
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
    // Two copies at most at a time (a backdrop is 8 MB each): the file's own
    // format goes before the pixels are copied out.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

namespace {
// An SDL stream that appends everything written to a string: the PNG is made
// in memory and written whole, so a write cut short never leaves half a picture.
size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
    bytes->append(static_cast<const char*>(data), size * count);
    return count;
}

// Only "where am I" is answered: the stream is written front to back.
Sint64 TellStream(SDL_RWops* stream, Sint64 offset, int whence) {
    const auto* bytes = static_cast<std::string*>(stream->hidden.unknown.data1);
    if (offset == 0 && whence == RW_SEEK_CUR) return static_cast<Sint64>(bytes->size());
    return SDL_SetError("the picture stream only appends");
}

Sint64 StreamSize(SDL_RWops* stream) { return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size()); }

int CloseStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}
} // namespace

bool PictureFile::WritePng(const PixelImage& image, const std::filesystem::path& file) {
    if (image.pixels.empty()) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    std::string png;
    SDL_RWops* stream = SDL_AllocRW();
    bool ok = stream != nullptr;
    if (ok) {
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->write = AppendToString;
        stream->seek = TellStream;
        stream->size = StreamSize;
        stream->close = CloseStream;
        stream->hidden.unknown.data1 = &png;
        ok = IMG_SavePNG_RW(surface, stream, 1) == 0;
    }
    SDL_FreeSurface(surface);
    std::string error = ok ? "" : std::string(IMG_GetError());
    if (ok) ok = AtomicFile::Write(file, png, error);
    if (!ok) Log::Error("Renderer: cannot save " + file.string() + ": " + error);
    return ok;
}

} // namespace engine
