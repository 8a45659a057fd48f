#pragma once
// A font face on SDL_ttf (started on the first face opened and left running:
// late text may still need it).
#include "engine/render/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontFace final : public FontFace {
public:
    explicit SdlFontFace(TTF_Font* font) : font_(font) {}
    ~SdlFontFace() override;
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    int LineWidth(const std::string& utf8) override;
    int LineSkip() override;
    bool LineCoverage(const std::string& utf8, int& width, int& height, std::vector<std::uint8_t>& coverage) override;

private:
    TTF_Font* font_;
};

} // namespace engine
