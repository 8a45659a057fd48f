#include "engine/backend/sdl/SdlFontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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

// The code point at i (a broken byte reads as itself) and the length of its sequence.
Uint32 Decode(const std::string& s, std::size_t i, std::size_t& length) {
    const auto b = static_cast<unsigned char>(s[i]);
    length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + length > s.size()) length = 1;
    if (length == 1) return b;
    Uint32 cp = b & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Marks that shape emoji (variation selectors, joiners, tags) and draw
// nothing of their own: where no face has them, they are left out rather
// than shown as boxes.
bool Invisible(Uint32 cp) {
    return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2060 && cp <= 0x206F) ||
           (cp >= 0xE0000 && cp <= 0xE007F);
}
} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int size, bool bold,
                                         const std::filesystem::path& fallback) {
    if (!StartTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) {
        Log::Error("TextRenderer: cannot open " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && file.filename().string().find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_Font* symbols = nullptr;
    if (!fallback.empty() && fallback != file) {
        symbols = TTF_OpenFont(fallback.string().c_str(), size);
        if (!symbols) Log::Error("TextRenderer: cannot open " + fallback.string() + ": " + TTF_GetError());
    }
    return std::make_unique<SdlFontFace>(font, symbols);
}

SdlFontFace::~SdlFontFace() {
    TTF_CloseFont(font_);
    if (fallback_) TTF_CloseFont(fallback_);
}

std::vector<SdlFontFace::Run> SdlFontFace::Runs(const std::string& utf8) const {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const Uint32 cp = Decode(utf8, i, length);
        TTF_Font* face = font_;
        if (fallback_ && !TTF_GlyphIsProvided32(font_, cp)) {
            if (TTF_GlyphIsProvided32(fallback_, cp))
                face = fallback_;
            else if (Invisible(cp))
                face = nullptr;
        }
        if (face) {
            if (runs.empty() || runs.back().font != face) runs.push_back({std::string(), face});
            runs.back().text.append(utf8, i, length);
        }
        i += length;
    }
    return runs;
}

int SdlFontFace::LineWidth(const std::string& utf8) {
    int total = 0;
    for (const Run& run : Runs(utf8)) {
        int w = 0, h = 0;
        TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
        total += w;
    }
    return total;
}

int SdlFontFace::LineSkip() { return TTF_FontLineSkip(font_); }

bool SdlFontFace::Coverage(TTF_Font* font, const std::string& utf8, int& width, int& height,
                           std::vector<std::uint8_t>& coverage) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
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

bool SdlFontFace::LineCoverage(const std::string& utf8, int& width, int& height, std::vector<std::uint8_t>& coverage) {
    const auto runs = Runs(utf8);
    if (runs.empty()) return false;
    if (runs.size() == 1 && runs.front().font == font_) return Coverage(font_, runs.front().text, width, height, coverage);
    // Each run drawn on its own and set beside the others on the face's baseline.
    width = LineWidth(utf8);
    height = TTF_FontHeight(font_);
    if (width <= 0 || height <= 0) return false;
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const int baseline = TTF_FontAscent(font_);
    int x = 0;
    std::vector<std::uint8_t> ink;
    for (const Run& run : runs) {
        int w = 0, h = 0;
        if (!Coverage(run.font, run.text, w, h, ink)) continue;
        const int y = baseline - TTF_FontAscent(run.font);
        for (int row = 0; row < h; ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= height) continue;
            for (int col = 0; col < w && x + col < width; ++col) {
                auto& dst = coverage[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x + col)];
                dst = std::max(dst, ink[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                                        static_cast<std::size_t>(col)]);
            }
        }
        int runWidth = 0, runHeight = 0;
        TTF_SizeUTF8(run.font, run.text.c_str(), &runWidth, &runHeight);
        x += runWidth;
    }
    return true;
}

} // namespace engine
