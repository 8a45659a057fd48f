#pragma once
// A font face on SDL_ttf (started on the first face opened and left running:
// late text may still need it). A line is drawn in runs: the characters the
// face has from the face, the others from the fallback face when it has them
// (emoji and symbols in a child's name), all on the face's baseline.
#include <string>
#include <vector>

#include "engine/render/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontFace final : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font, TTF_Font* fallback = nullptr) : font_(font), fallback_(fallback) {}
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
    };
    // The line split by the face its characters come from.
    std::vector<Run> Runs(const std::string& utf8) const;
    static bool Coverage(TTF_Font* font, const std::string& utf8, int& width, int& height,
                         std::vector<std::uint8_t>& coverage);

    TTF_Font* font_;
    TTF_Font* fallback_;
};

} // namespace engine
