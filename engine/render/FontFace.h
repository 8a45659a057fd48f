#pragma once
// One font file at one size, as the text renderer uses it: the width of a
// line, the line spacing, and a line drawn. The platform opens faces
// (backend/sdl/SdlFontFace: SDL_ttf); the text renderer does the wrapping
// and alignment itself, so measuring and drawing agree.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The glyphs a text is drawn with: all of them, or in two layers of the same
// size: the letters (to be tinted when drawn) and the colour glyphs (emoji,
// drawn in their own colours) on their own.
enum class GlyphLayer { All, Letters, Colour };

class FontFace {
public:
    virtual ~FontFace() = default;

    // Pixels the line takes (UTF-8, no line breaks).
    virtual int LineWidth(const std::string& utf8) = 0;
    // Pixels from one line's top to the next.
    virtual int LineSkip() = 0;
    // The line drawn: width×height RGBA pixels (not premultiplied), rows top
    // to bottom; letters in the colour given, colour emoji in their own
    // colours, both with its alpha; only the glyphs of the layer asked for.
    // False when the line cannot be drawn (for the colour layer: has none).
    virtual bool LinePixels(const std::string& utf8, Color color, GlyphLayer layer, int& width, int& height,
                            std::vector<std::uint8_t>& rgba) = 0;
    // Whether the text (any lines) has colour glyphs: cheap, nothing is shaped or drawn.
    virtual bool HasColourGlyphs(const std::string& utf8) = 0;
    // The fallback files opened at this face's size so far, in the order they
    // were opened: a fallback is opened the first time a line needs a
    // character the face lacks.
    virtual std::vector<std::filesystem::path> OpenedFallbacks() const = 0;

    // Opens the file at a size in pixels; bold is made from the regular face
    // when the file is not a bold one. Characters the face lacks (other
    // scripts, emoji, symbols) are taken from the first fallback file that
    // has them, on the same baseline (a face of colour emoji pictures scaled
    // to the size); right-to-left words (Hebrew, Arabic)
    // are shaped and shown in their own order. Null (logged) when the file cannot be opened.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int size, bool bold,
                                          const std::vector<std::filesystem::path>& fallbacks = {});
};

} // namespace engine
