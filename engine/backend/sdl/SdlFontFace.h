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
    bool LineCoverage(const std::string& utf8, int& width, int& height, std::vector<std::uint8_t>& coverage) override;
    std::vector<std::filesystem::path> OpenedFallbacks() const override { return opened_; }
    // The fallback files whose characters were looked up so far (by any face, at any size).
    static std::vector<std::filesystem::path> LookedUpFiles();

private:
    struct Run {
        std::string text;
        TTF_Font* font;
        const char* script = nullptr; // a right-to-left script ("Hebr", "Arab"); null: left to right
    };
    struct Fallback {
        std::filesystem::path file;
        TTF_Font* font = nullptr;
        bool tried = false; // opened at this size, or failed to
    };
    // The line split by the face its characters come from and by direction, in the order they are shown.
    std::vector<Run> Runs(const std::string& utf8);
    // The first fallback face with the character (opened now if need be); null when none has it.
    TTF_Font* FallbackFor(std::uint32_t cp);
    static int RunWidth(const Run& run);
    static bool Coverage(const Run& run, int& width, int& height, std::vector<std::uint8_t>& coverage);

    TTF_Font* font_;
    int size_;
    std::vector<Fallback> fallbacks_;
    std::vector<std::filesystem::path> opened_;
    std::unordered_map<std::uint32_t, TTF_Font*> chosen_; // the character's fallback face, null for none
};

} // namespace engine
