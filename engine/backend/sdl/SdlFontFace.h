#pragma once
// A font face on SDL_ttf (started on the first face opened and left running:
// late text may still need it). A line is drawn in runs: the characters the
// face has from the face, the others from the first fallback face that has
// them (another script, emoji and symbols in a child's name), all on the
// face's baseline. Runs of Hebrew or Arabic are shaped right to left
// (HarfBuzz, through SDL_ttf); a line with only such words (a name, maybe
// with an emoji) is laid out from the right, its runs in reverse order, and
// any other line left to right with the names in it in their own order.
// A fallback face is opened at the face's size only when a line first needs
// it; which file has a character is read once per file for every size.
// A face of fixed-size colour pictures (colour emoji) is drawn at its
// nearest size and scaled to the line's: its runs keep their own colours,
// and an emoji sequence (skin tone, joined people, flags, keycaps) stays in
// one run so that the face shapes it into one picture where it has one.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontFace final : public FontFace {
public:
    SdlFontFace(TTF_Font* font, int size, const std::vector<std::filesystem::path>& fallbacks);
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    int LineWidth(const std::string& utf8) override;
    int LineSkip() override;
    bool LinePixels(const std::string& utf8, Color color, GlyphLayer layer, int& width, int& height,
                    std::vector<std::uint8_t>& rgba) override;
    bool HasColourGlyphs(const std::string& utf8) override;
    std::vector<std::filesystem::path> OpenedFallbacks() const override { return opened_; }
    // The fallback files whose characters were looked up so far (by any face, at any size).
    static std::vector<std::filesystem::path> LookedUpFiles();

private:
    struct Fallback {
        std::filesystem::path file;
        TTF_Font* font = nullptr;
        bool tried = false;  // opened at this size, or failed to
        bool colour = false; // its glyphs are colour pictures
        bool fixed = false;  // a face of fixed-size pictures, drawn scaled
        float scale = 1.0f;  // from the fixed size drawn to the line's size
    };
    struct Run {
        std::string text;
        TTF_Font* font;
        const char* script = nullptr;     // a right-to-left script ("Hebr", "Arab"); null: left to right
        const Fallback* scaled = nullptr; // from a face of fixed-size pictures: drawn scaled
    };
    // The line split by the face its characters come from and by direction, in the order they are shown.
    std::vector<Run> Runs(const std::string& utf8);
    // The first fallback with the character (opened now if need be), colour
    // faces passed over when text is asked for; null when none has it.
    Fallback* FallbackFor(std::uint32_t cp, bool textOnly);
    // The first colour fallback with the character; null when none has it.
    Fallback* ColourFor(std::uint32_t cp);
    bool Open(Fallback& fallback);
    static int RunWidth(const Run& run);
    static bool Pixels(const Run& run, Color color, int& width, int& height, std::vector<std::uint8_t>& rgba);

    TTF_Font* font_;
    int size_;
    std::vector<Fallback> fallbacks_;
    std::vector<std::filesystem::path> opened_;
    std::unordered_map<std::uint32_t, Fallback*> chosen_; // per character (and text-only bit); null for none
};

} // namespace engine
