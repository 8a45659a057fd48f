#include "engine/backend/sdl/SdlFontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool StartTtf() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ready) Log::Error(std::string("TextRenderer: cannot start SDL_ttf: ") + TTF_GetError());
    });
    return ready;
}
} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int size, bool bold) {
    if (!StartTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) {
        Log::Error("TextRenderer: cannot open " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && file.filename().string().find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return std::make_unique<SdlFontFace>(font);
}

SdlFontFace::~SdlFontFace() { TTF_CloseFont(font_); }

int SdlFontFace::LineWidth(const std::string& utf8) {
    if (utf8.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, utf8.c_str(), &w, &h);
    return w;
}

int SdlFontFace::LineSkip() { return TTF_FontLineSkip(font_); }

bool SdlFontFace::LineCoverage(const std::string& utf8, int& width, int& height, std::vector<std::uint8_t>& coverage) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, utf8.c_str(), white);
    if (!rendered) return false;
    SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!line) return false;
    width = line->w;
    height = line->h;
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int row = 0; row < height; ++row) {
        const auto* src = static_cast<const std::uint8_t*>(line->pixels) + static_cast<std::ptrdiff_t>(row) * line->pitch;
        for (int col = 0; col < width; ++col)
            coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] =
                src[col * 4 + 3];
    }
    SDL_FreeSurface(line);
    return true;
}

} // namespace engine
