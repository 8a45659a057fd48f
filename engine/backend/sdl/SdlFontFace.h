#pragma once
// A font face on SDL_ttf (started on the first face opened and left running:
// late text may still need it). A line is drawn in runs: the characters the
// face has from the face, the others from the first fallback face that has
// them (another script, emoji and symbols in a child's name), all on the
// face's baseline. Runs of Hebrew or Arabic are shaped right to left
// (HarfBuzz, through SDL_ttf); a line with only such words (a name, maybe
// with an emoji) is laid out from the right, its runs in reverse order, and
// any other line left to right with the names in it in their own order.
#include <string>
#include <vector>

#include "engine/render/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontFace final : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font, std::vector<TTF_Font*> fallbacks = {})
        : font_(font), fallbacks_(std::move(fallbacks)) {}
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    int LineWidth(const std::string& utf8) override;
    int LineSkip() override;
    bool LineCoverage(const std::string& utf8, int& width, int& height, std::vector<std::uint8_t>& coverage) override;

private:
    struct Run {
        std::string text;
        TTF_Font* font;
        const char* script = nullptr; // a right-to-left script ("Hebr", "Arab"); null: left to right
    };
    // The line split by the face its characters come from and by direction, in the order they are shown.
    std::vector<Run> Runs(const std::string& utf8) const;
    static int RunWidth(const Run& run);
    static bool Coverage(const Run& run, int& width, int& height, std::vector<std::uint8_t>& coverage);

    TTF_Font* font_;
    std::vector<TTF_Font*> fallbacks_;
};

} // namespace engine
