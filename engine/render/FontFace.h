#pragma once
// One font file at one size, as the text renderer uses it: the width of a
// line, the line spacing, and a line's glyph coverage. The platform opens
// faces (backend/sdl/SdlFontFace: SDL_ttf); the text renderer does the
// wrapping, alignment and colour itself, so measuring and drawing agree.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
public:
    virtual ~FontFace() = default;

    // Pixels the line takes (UTF-8, no line breaks).
    virtual int LineWidth(const std::string& utf8) = 0;
    // Pixels from one line's top to the next.
    virtual int LineSkip() = 0;
    // The line's coverage: width×height bytes, 0 (no ink) to 255, rows top to
    // bottom. False when the line cannot be drawn.
    virtual bool LineCoverage(const std::string& utf8, int& width, int& height, std::vector<std::uint8_t>& coverage) = 0;
    // The fallback files opened at this face's size so far, in the order they
    // were opened: a fallback is opened the first time a line needs a
    // character the face lacks.
    virtual std::vector<std::filesystem::path> OpenedFallbacks() const = 0;

    // Opens the file at a size in pixels; bold is made from the regular face
    // when the file is not a bold one. Characters the face lacks (other
    // scripts, emoji, symbols) are taken from the first fallback file that
    // has them, on the same baseline; right-to-left words (Hebrew, Arabic)
    // are shaped and shown in their own order. Null (logged) when the file cannot be opened.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int size, bool bold,
                                          const std::vector<std::filesystem::path>& fallbacks = {});
};

} // namespace engine
