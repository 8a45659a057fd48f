#include "engine/backend/sdl/SdlFontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>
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

// The right-to-left script of a letter (null for every other character).
const char* RightToLeftScript(Uint32 cp) {
    if ((cp >= 0x0590 && cp <= 0x05FF) || (cp >= 0xFB1D && cp <= 0xFB4F)) return "Hebr";
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
        (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
        return "Arab";
    return nullptr;
}

// Letters and digits decide a run's direction; spaces and punctuation go with the run they are in.
bool Neutral(Uint32 cp) { return cp < 0x80 && !std::isalnum(static_cast<int>(cp)); }

// Letters of the scripts written left to right (Latin, Greek, Cyrillic and the
// scripts of Asia); emoji, digits and punctuation are none.
bool StrongLeftToRight(Uint32 cp) {
    if (cp < 0x80) return std::isalpha(static_cast<int>(cp)) != 0;
    return (cp >= 0xC0 && cp < 0x0590 && cp != 0xD7 && cp != 0xF7) || (cp >= 0x0900 && cp < 0x2000) ||
           (cp >= 0x3040 && cp < 0xA000) || (cp >= 0xAC00 && cp < 0xD7B0);
}

// Which file has a character: read from one copy of each file, opened the
// first time it is asked and kept for every size (faces of a file share its
// character map).
std::mutex lookupMutex;
std::map<std::filesystem::path, TTF_Font*>& Lookups() {
    static auto* lookups = new std::map<std::filesystem::path, TTF_Font*>(); // kept while SDL_ttf runs
    return *lookups;
}

bool FileHas(const std::filesystem::path& file, Uint32 cp) {
    std::lock_guard lock(lookupMutex);
    auto [it, added] = Lookups().try_emplace(file, nullptr);
    if (added) {
        it->second = TTF_OpenFont(file.string().c_str(), 12);
        if (!it->second) Log::Error("TextRenderer: cannot open " + file.string() + ": " + TTF_GetError());
    }
    return it->second && TTF_GlyphIsProvided32(it->second, cp);
}

void SetDirection(TTF_Font* font, const char* script) {
    TTF_SetFontDirection(font, script ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script ? script : "Latn");
}
} // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int size, bool bold,
                                         const std::vector<std::filesystem::path>& fallbacks) {
    if (!StartTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) {
        Log::Error("TextRenderer: cannot open " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold && file.filename().string().find("Bold") == std::string::npos) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    std::vector<std::filesystem::path> others;
    for (const auto& fallback : fallbacks)
        if (!fallback.empty() && fallback != file) others.push_back(fallback);
    return std::make_unique<SdlFontFace>(font, size, others);
}

SdlFontFace::SdlFontFace(TTF_Font* font, int size, const std::vector<std::filesystem::path>& fallbacks)
    : font_(font), size_(size) {
    for (const auto& file : fallbacks) fallbacks_.push_back({file});
}

SdlFontFace::~SdlFontFace() {
    TTF_CloseFont(font_);
    for (const Fallback& fallback : fallbacks_)
        if (fallback.font) TTF_CloseFont(fallback.font);
}

std::vector<std::filesystem::path> SdlFontFace::LookedUpFiles() {
    std::lock_guard lock(lookupMutex);
    std::vector<std::filesystem::path> files;
    for (const auto& [file, font] : Lookups()) files.push_back(file);
    return files;
}

TTF_Font* SdlFontFace::FallbackFor(std::uint32_t cp) {
    if (auto it = chosen_.find(cp); it != chosen_.end()) return it->second;
    TTF_Font* face = nullptr;
    for (Fallback& fallback : fallbacks_) {
        if (!FileHas(fallback.file, cp)) continue;
        if (!fallback.tried) {
            fallback.tried = true;
            fallback.font = TTF_OpenFont(fallback.file.string().c_str(), size_);
            if (fallback.font)
                opened_.push_back(fallback.file);
            else
                Log::Error("TextRenderer: cannot open " + fallback.file.string() + ": " + TTF_GetError());
        }
        if (fallback.font) {
            face = fallback.font;
            break;
        }
    }
    chosen_[cp] = face;
    return face;
}

std::vector<SdlFontFace::Run> SdlFontFace::Runs(const std::string& utf8) {
    std::vector<Run> runs;
    bool rightToLeft = false, leftToRight = false; // the strong letters the line has
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const Uint32 cp = Decode(utf8, i, length);
        TTF_Font* face = font_;
        if (!TTF_GlyphIsProvided32(font_, cp)) {
            face = FallbackFor(cp);
            // No face has it: shaping marks draw nothing; anything else shows as the face's box.
            if (!face && !Invisible(cp)) face = font_;
        }
        const char* script = RightToLeftScript(cp);
        const bool neutral = Neutral(cp);
        rightToLeft = rightToLeft || script;
        leftToRight = leftToRight || StrongLeftToRight(cp);
        if (face) {
            const bool joins = !runs.empty() && runs.back().font == face && (neutral || runs.back().script == script);
            if (!joins) runs.push_back({std::string(), face, neutral && !runs.empty() ? runs.back().script : script});
            runs.back().text.append(utf8, i, length);
        }
        i += length;
    }
    // Only a line of right-to-left words alone (a name) is set from the right.
    if (rightToLeft && !leftToRight) {
        std::reverse(runs.begin(), runs.end());
        return runs;
    }
    // In a left-to-right line ("سارة, jij bent aan de beurt!") the punctuation
    // and spaces after a right-to-left word go with the line, not the word.
    std::vector<Run> out;
    for (Run& run : runs) {
        std::size_t keep = run.text.size();
        while (run.script && keep > 0 && Neutral(static_cast<unsigned char>(run.text[keep - 1]))) --keep;
        std::string tail = run.text.substr(keep);
        TTF_Font* face = run.font;
        run.text.resize(keep);
        if (!run.text.empty()) out.push_back(std::move(run));
        if (!tail.empty()) out.push_back({std::move(tail), face, nullptr});
    }
    return out;
}

int SdlFontFace::RunWidth(const Run& run) {
    SetDirection(run.font, run.script);
    int w = 0, h = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
    if (run.script) SetDirection(run.font, nullptr);
    return w;
}

int SdlFontFace::LineWidth(const std::string& utf8) {
    int total = 0;
    for (const Run& run : Runs(utf8)) total += RunWidth(run);
    return total;
}

int SdlFontFace::LineSkip() { return TTF_FontLineSkip(font_); }

bool SdlFontFace::Coverage(const Run& run, int& width, int& height, std::vector<std::uint8_t>& coverage) {
    const SDL_Color white{255, 255, 255, 255};
    SetDirection(run.font, run.script);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
    if (run.script) SetDirection(run.font, nullptr);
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
    if (runs.size() == 1 && runs.front().font == font_ && !runs.front().script)
        return Coverage(runs.front(), width, height, coverage);
    // Each run drawn on its own and set beside the others on the face's baseline.
    width = 0;
    for (const Run& run : runs) width += RunWidth(run);
    height = TTF_FontHeight(font_);
    if (width <= 0 || height <= 0) return false;
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const int baseline = TTF_FontAscent(font_);
    int x = 0;
    std::vector<std::uint8_t> ink;
    for (const Run& run : runs) {
        int w = 0, h = 0;
        const int runWidth = RunWidth(run);
        if (!Coverage(run, w, h, ink)) {
            x += runWidth;
            continue;
        }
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
        x += runWidth;
    }
    return true;
}

} // namespace engine
