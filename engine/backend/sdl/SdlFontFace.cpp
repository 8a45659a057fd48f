#include "engine/backend/sdl/SdlFontFace.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/ScalePremultiplied.h"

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

constexpr Uint32 kJoiner = 0x200D, kTextStyle = 0xFE0E, kEmojiStyle = 0xFE0F, kKeycap = 0x20E3;

// Marks that belong to the emoji before them: the joiner, the variation
// selectors, skin tones, the tags of a region's flag and the keycap.
bool EmojiMark(Uint32 cp) {
    return cp == kJoiner || cp == kTextStyle || cp == kEmojiStyle || cp == kKeycap || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
           (cp >= 0xE0020 && cp <= 0xE007F);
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

// What a fallback file offers, read once per file: its character map (from
// one copy of the file opened for the purpose and kept for every size) and,
// for a face of fixed-size pictures, those sizes.
struct FileFacts {
    TTF_Font* lookup = nullptr;
    std::vector<int> strikes; // pixels per em of each fixed size; empty for an outline face
    bool colour = false;
};

std::mutex factsMutex;
std::map<std::filesystem::path, FileFacts>& AllFacts() {
    static auto* facts = new std::map<std::filesystem::path, FileFacts>(); // kept while SDL_ttf runs
    return *facts;
}

FileFacts ReadFacts(const std::filesystem::path& file) {
    FileFacts facts;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.string().c_str(), 0, &face) == 0) {
            if (!FT_IS_SCALABLE(face))
                for (int i = 0; i < face->num_fixed_sizes; ++i)
                    facts.strikes.push_back(static_cast<int>((face->available_sizes[i].y_ppem + 32) >> 6));
            facts.colour = FT_HAS_COLOR(face);
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
    }
    // SDL_ttf opens a face of fixed sizes by the index of one of them.
    facts.lookup = TTF_OpenFont(file.string().c_str(), facts.strikes.empty() ? 12 : 0);
    if (!facts.lookup) Log::Error("TextRenderer: cannot open " + file.string() + ": " + TTF_GetError());
    return facts;
}

// The facts of a file (read now if need be); the caller holds factsMutex.
const FileFacts& Facts(const std::filesystem::path& file) {
    auto it = AllFacts().find(file);
    if (it == AllFacts().end()) it = AllFacts().emplace(file, ReadFacts(file)).first;
    return it->second;
}

bool FileHas(const std::filesystem::path& file, Uint32 cp) {
    std::lock_guard lock(factsMutex);
    const FileFacts& facts = Facts(file);
    return facts.lookup && TTF_GlyphIsProvided32(facts.lookup, cp);
}

bool FileIsColour(const std::filesystem::path& file) {
    std::lock_guard lock(factsMutex);
    return Facts(file).colour;
}

void SetDirection(TTF_Font* font, const char* script) {
    TTF_SetFontDirection(font, script ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script ? script : "Latn");
}

int Scaled(int pixels, float scale) { return static_cast<int>(std::lround(static_cast<float>(pixels) * scale)); }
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
    std::lock_guard lock(factsMutex);
    std::vector<std::filesystem::path> files;
    for (const auto& [file, facts] : AllFacts()) files.push_back(file);
    return files;
}

bool SdlFontFace::Open(Fallback& fallback) {
    if (fallback.tried) return fallback.font != nullptr;
    fallback.tried = true;
    std::vector<int> strikes;
    {
        std::lock_guard lock(factsMutex);
        const FileFacts& facts = Facts(fallback.file);
        strikes = facts.strikes;
        fallback.colour = facts.colour;
    }
    int open = size_;
    if (!strikes.empty()) {
        // The smallest picture size not below the line's (shrinking keeps detail), else the largest.
        int best = 0;
        for (int i = 0; i < static_cast<int>(strikes.size()); ++i) {
            const int s = strikes[static_cast<std::size_t>(i)], b = strikes[static_cast<std::size_t>(best)];
            if ((s >= size_ && (b < size_ || s < b)) || (b < size_ && s > b)) best = i;
        }
        open = best;
    }
    fallback.font = TTF_OpenFont(fallback.file.string().c_str(), open);
    if (!fallback.font) {
        Log::Error("TextRenderer: cannot open " + fallback.file.string() + ": " + TTF_GetError());
        return false;
    }
    fallback.fixed = !strikes.empty();
    if (fallback.fixed) {
        // An em of the picture to an em of the line, but never taller than the face's line.
        const int ppem = std::max(1, strikes[static_cast<std::size_t>(open)]);
        fallback.scale = std::min(static_cast<float>(size_) / static_cast<float>(ppem),
                                  static_cast<float>(TTF_FontHeight(font_)) /
                                      static_cast<float>(std::max(1, TTF_FontHeight(fallback.font))));
    }
    opened_.push_back(fallback.file);
    return true;
}

SdlFontFace::Fallback* SdlFontFace::FallbackFor(std::uint32_t cp, bool textOnly) {
    const std::uint32_t key = cp | (textOnly ? 0x80000000u : 0u);
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    Fallback* chosen = nullptr;
    for (Fallback& fallback : fallbacks_) {
        if (!FileHas(fallback.file, cp) || (textOnly && FileIsColour(fallback.file)) || !Open(fallback)) continue;
        chosen = &fallback;
        break;
    }
    // Asked as text but only a colour face has it: the colour picture, not a box.
    if (!chosen && textOnly) chosen = FallbackFor(cp, false);
    chosen_[key] = chosen;
    return chosen;
}

SdlFontFace::Fallback* SdlFontFace::ColourFor(std::uint32_t cp) {
    for (Fallback& fallback : fallbacks_)
        if (FileIsColour(fallback.file) && FileHas(fallback.file, cp) && Open(fallback)) return &fallback;
    return nullptr;
}

std::vector<SdlFontFace::Run> SdlFontFace::Runs(const std::string& utf8) {
    std::vector<Run> runs;
    bool rightToLeft = false, leftToRight = false; // the strong letters the line has
    bool joined = false;                           // the last character was a joiner inside an emoji
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1, nextLength = 1;
        const Uint32 cp = Decode(utf8, i, length);
        const Uint32 next = i + length < utf8.size() ? Decode(utf8, i + length, nextLength) : 0;
        const bool inColourRun = !runs.empty() && runs.back().scaled && runs.back().scaled->colour;
        // The marks of an emoji and what a joiner joins to it stay in its run: the face makes one picture of them.
        if (inColourRun && (EmojiMark(cp) || (joined && FileHas(runs.back().scaled->file, cp)))) {
            runs.back().text.append(utf8, i, length);
            joined = cp == kJoiner;
            i += length;
            continue;
        }
        joined = false;
        TTF_Font* face = font_;
        Fallback* from = nullptr;
        // A character followed by the emoji selector or the keycap is asked for as a colour emoji.
        if ((next == kEmojiStyle || next == kKeycap) && (from = ColourFor(cp)) != nullptr) {
            face = from->font;
        } else if (!TTF_GlyphIsProvided32(font_, cp)) {
            from = FallbackFor(cp, next == kTextStyle);
            // No face has it: shaping marks draw nothing; anything else shows as the face's box.
            face = from ? from->font : Invisible(cp) ? nullptr : font_;
        }
        const Fallback* scaled = from && from->fixed ? from : nullptr;
        const char* script = RightToLeftScript(cp);
        const bool neutral = Neutral(cp);
        rightToLeft = rightToLeft || script;
        leftToRight = leftToRight || StrongLeftToRight(cp);
        if (face) {
            const bool joins = !runs.empty() && runs.back().font == face && (neutral || runs.back().script == script);
            if (!joins)
                runs.push_back({std::string(), face, neutral && !runs.empty() ? runs.back().script : script, scaled});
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

bool SdlFontFace::HasColourGlyphs(const std::string& utf8) {
    // Letters the face has (most texts, all of them Dutch) need no closer look.
    bool others = false;
    for (std::size_t i = 0, length = 1; i < utf8.size() && !others; i += length) {
        const Uint32 cp = Decode(utf8, i, length);
        others = cp != '\n' && cp != '\r' && !TTF_GlyphIsProvided32(font_, cp);
    }
    others = others || utf8.find("\xEF\xB8\x8F") != std::string::npos || utf8.find("\xE2\x83\xA3") != std::string::npos;
    if (!others) return false;
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        for (const Run& run : Runs(utf8.substr(start, end - start)))
            if (run.scaled && run.scaled->colour) return true;
        start = end + 1;
    }
    return false;
}

int SdlFontFace::RunWidth(const Run& run) {
    SetDirection(run.font, run.script);
    int w = 0, h = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
    if (run.script) SetDirection(run.font, nullptr);
    return run.scaled ? Scaled(w, run.scaled->scale) : w;
}

int SdlFontFace::LineWidth(const std::string& utf8) {
    int total = 0;
    for (const Run& run : Runs(utf8)) total += RunWidth(run);
    return total;
}

int SdlFontFace::LineSkip() { return TTF_FontLineSkip(font_); }

bool SdlFontFace::Pixels(const Run& run, Color color, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    // Drawn in white at full strength: colour pictures come out in their own colours (premultiplied).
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
    const bool colour = run.scaled && run.scaled->colour;
    std::vector<std::uint8_t> scaled;
    const std::uint8_t* src = static_cast<const std::uint8_t*>(line->pixels);
    int pitch = line->pitch;
    if (run.scaled) {
        width = std::max(1, Scaled(line->w, run.scaled->scale));
        height = std::max(1, Scaled(line->h, run.scaled->scale));
        scaled = ScalePremultiplied(src, line->w, line->h, line->pitch, width, height);
        src = scaled.data();
        pitch = width * 4;
    }
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = src + static_cast<std::ptrdiff_t>(row) * pitch;
        std::uint8_t* out = rgba.data() + static_cast<std::ptrdiff_t>(row) * width * 4;
        for (int col = 0; col < width; ++col, in += 4, out += 4) {
            const int a = in[3];
            out[3] = static_cast<std::uint8_t>((a * color.a + 127) / 255);
            if (!colour) {
                out[0] = color.r;
                out[1] = color.g;
                out[2] = color.b;
            } else if (a > 0) {
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(std::min(255, (in[c] * 255 + a / 2) / a));
            }
        }
    }
    SDL_FreeSurface(line);
    return true;
}

bool SdlFontFace::LinePixels(const std::string& utf8, Color color, GlyphLayer layer, int& width, int& height,
                             std::vector<std::uint8_t>& rgba) {
    const auto runs = Runs(utf8);
    if (runs.empty()) return false;
    const auto inLayer = [layer](const Run& run) {
        return layer == GlyphLayer::All || (layer == GlyphLayer::Colour) == (run.scaled && run.scaled->colour);
    };
    if (layer == GlyphLayer::Colour && std::none_of(runs.begin(), runs.end(), inLayer)) return false;
    if (runs.size() == 1 && runs.front().font == font_ && !runs.front().script)
        return Pixels(runs.front(), color, width, height, rgba);
    // Each run drawn on its own and set beside the others on the face's baseline.
    width = 0;
    for (const Run& run : runs) width += RunWidth(run);
    height = TTF_FontHeight(font_);
    if (width <= 0 || height <= 0) return false;
    rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const int baseline = TTF_FontAscent(font_);
    int x = 0;
    std::vector<std::uint8_t> ink;
    for (const Run& run : runs) {
        int w = 0, h = 0;
        const int runWidth = RunWidth(run);
        if (!inLayer(run) || !Pixels(run, color, w, h, ink)) {
            x += runWidth;
            continue;
        }
        int y = baseline - TTF_FontAscent(run.font);
        // A scaled picture sits on the baseline as drawn, kept inside the line.
        if (run.scaled) y = std::clamp(baseline - Scaled(TTF_FontAscent(run.font), run.scaled->scale), 0, std::max(0, height - h));
        for (int row = 0; row < h; ++row) {
            const int ty = y + row;
            if (ty < 0 || ty >= height) continue;
            for (int col = 0; col < w && x + col < width; ++col) {
                const std::uint8_t* p = ink.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                                                      static_cast<std::size_t>(col)) * 4;
                std::uint8_t* q = rgba.data() + (static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                                                 static_cast<std::size_t>(x + col)) * 4;
                if (p[3] > q[3]) std::copy(p, p + 4, q);
            }
        }
        x += runWidth;
    }
    return true;
}

} // namespace engine
