// Characters the text faces lack (emoji, other scripts in a child's name)
// come from a fallback face instead of showing as boxes; Hebrew and Arabic
// are shown right to left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/SdlFontFace.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

std::string Pixels(const SpritePtr& sprite) {
    if (!sprite) return "";
    return std::string(reinterpret_cast<const char*>(sprite->Pixels()),
                       static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4);
}

TEST(TextFallback, EmojiComeFromAFallbackFaceAndShapingMarksDrawNothing) {
    auto& text = TextRenderer::Shared();
    if (text.SymbolsFile().empty()) GTEST_SKIP() << "no symbols face installed (fonts-symbola)";
    for (const char* role : {"body", "title"}) {
        SCOPED_TRACE(role);
        TextStyle style;
        style.font = role;
        style.size = 40;
        const std::string frog = "\xF0\x9F\x90\xB8";
        EXPECT_GT(text.Measure("Lucas " + frog, style).width, text.Measure("Lucas ", style).width + 10);
        // A character no face has is the text face's box; the frog is not that box.
        const auto box = text.Render("\xF4\x8F\xBF\xBD", style);
        const auto drawn = text.Render(frog, style);
        ASSERT_NE(drawn, nullptr);
        EXPECT_NE(Pixels(drawn), Pixels(box));
        // A name of letters and emoji is one picture on one baseline, as tall as the letters alone.
        EXPECT_EQ(text.Measure("Zo\xC3\xAB " + frog, style).height, text.Measure("Zo\xC3\xAB", style).height);
        // The emoji variation selector and the joiner add nothing.
        EXPECT_EQ(text.Measure("ster\xEF\xB8\x8F", style).width, text.Measure("ster", style).width);
        EXPECT_EQ(text.Measure("a\xE2\x80\x8D" "b", style).width, text.Measure("ab", style).width);
    }
}

// How far the columns [from, from + width) of a picture are from the whole of another (alpha only).
long Distance(const SpritePtr& line, int from, const SpritePtr& letter) {
    long total = 0;
    for (int y = 0; y < std::min(line->height, letter->height); ++y)
        for (int x = 0; x < letter->width && from + x < line->width; ++x)
            total += std::abs(int(line->Pixels()[(y * line->width + from + x) * 4 + 3]) -
                              int(letter->Pixels()[(y * letter->width + x) * 4 + 3]));
    return total;
}

TEST(TextFallback, OtherScriptsAreDrawnAndRightToLeftNamesKeepTheirOrder) {
    auto& text = TextRenderer::Shared();
    if (text.FallbackFiles().size() < 2) GTEST_SKIP() << "no Noto faces installed (fonts-noto-core)";
    TextStyle style;
    style.font = "title";
    style.size = 40;
    const auto box = Pixels(text.Render("\xF4\x8F\xBF\xBD", style));
    // Cyrillic (missing from the title face), Hebrew and Arabic letters are not the box.
    for (const char* letter : {"\xD0\x96", "\xD7\xA9", "\xD8\xB4"}) {
        SCOPED_TRACE(letter);
        EXPECT_NE(Pixels(text.Render(letter, style)), box);
    }
    // Alef then bet, read from the right: bet stands at the left end of the picture.
    const auto alef = text.Render("\xD7\x90", style);
    const auto bet = text.Render("\xD7\x91", style);
    const auto word = text.Render("\xD7\x90\xD7\x91", style);
    ASSERT_TRUE(alef && bet && word);
    EXPECT_LT(Distance(word, 0, bet), Distance(word, 0, alef));
    EXPECT_LT(Distance(word, word->width - alef->width, alef), Distance(word, word->width - bet->width, bet));
    // In a Dutch line the name stays where it was typed: at the start, on the left.
    const auto line = text.Render("\xD7\x90\xD7\x91, jij bent aan de beurt!", style);
    ASSERT_TRUE(line);
    EXPECT_LT(Distance(line, 0, word), Distance(line, line->width - word->width, word));
}

TEST(TextFallback, FallbackFacesOpenOnlyWhenALineNeedsThem) {
    auto& text = TextRenderer::Shared();
    const auto fallbacks = text.FallbackFiles();
    const auto hebrew = std::find_if(fallbacks.begin(), fallbacks.end(), [](const std::filesystem::path& file) {
        return file.filename().string().find("Hebrew") != std::string::npos;
    });
    if (hebrew == fallbacks.end()) GTEST_SKIP() << "no Noto faces installed (fonts-noto-core)";
    auto face = FontFace::Open(text.FontFile("body", false), 37, false, fallbacks);
    ASSERT_NE(face, nullptr);
    int w = 0, h = 0;
    std::vector<std::uint8_t> ink;
    const Color black{0, 0, 0, 255};
    // Dutch with its accents is all in the body face: no fallback file is opened or even looked into.
    const auto lookedUp = SdlFontFace::LookedUpFiles();
    EXPECT_GT(face->LineWidth("Zo\xC3\xAB en Lotte spelen!"), 0);
    EXPECT_TRUE(face->LinePixels("Zo\xC3\xAB en Lotte spelen!", black, GlyphLayer::All, w, h, ink));
    EXPECT_TRUE(face->OpenedFallbacks().empty());
    EXPECT_EQ(SdlFontFace::LookedUpFiles(), lookedUp);
    // A Hebrew name opens the Hebrew face alone at this size, once.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(face->LinePixels("\xD7\xA9\xD7\xA8\xD7\x94", black, GlyphLayer::All, w, h, ink));
    EXPECT_EQ(face->OpenedFallbacks(), std::vector<std::filesystem::path>{*hebrew});
}

} // namespace

// Fitting a text tries many sizes; only a dozen faces stay open, and a size
// closed for room draws the same text again when it is needed.
TEST(TextFaces, OnlyTheRecentFacesStayOpenAndAReopenedSizeDrawsTheSame) {
    TextRenderer text;
    TextStyle style;
    style.size = 31;
    if (text.FontFile(style.font, false).empty()) GTEST_SKIP() << "no text face installed";
    const std::string word = "Verapolo";
    const auto first = Pixels(text.Render(word, style));
    ASSERT_FALSE(first.empty());
    for (int size = 10; size < 10 + 3 * static_cast<int>(TextRenderer::kMaxOpenFaces); ++size) {
        TextStyle other = style;
        other.size = size;
        other.bold = size % 2 == 0;
        EXPECT_GT(text.Measure(word, other).width, 0) << size;
        EXPECT_LE(text.OpenFaces(), TextRenderer::kMaxOpenFaces) << size;
    }
    text.ClearCache();
    EXPECT_EQ(Pixels(text.Render(word, style)), first);
}

// Faces no text has needed since a stamp close; one used after it stays, and
// a closed one draws the same text when it is opened again.
TEST(TextFaces, FacesNotUsedSinceAStampCloseAndDrawTheSameWhenOpenedAgain) {
    TextRenderer text;
    TextStyle small, large;
    small.size = 20;
    large.size = 44;
    if (text.FontFile(small.font, false).empty()) GTEST_SKIP() << "no text face installed";
    const std::string word = "Verapolo";
    const auto first = Pixels(text.Render(word, small));
    ASSERT_FALSE(first.empty());
    EXPECT_GT(text.Measure(word, large).width, 0);
    const auto stamp = text.FaceUseStamp();
    EXPECT_EQ(text.CloseFacesUsedUpTo(stamp - 1), 1u); // the older one only
    EXPECT_EQ(text.OpenFaces(), 1u);
    EXPECT_GT(text.Measure(word, large).width, 0); // used after the stamp
    EXPECT_EQ(text.CloseFacesUsedUpTo(stamp), 0u);
    EXPECT_EQ(text.OpenFaces(), 1u);
    text.ClearCache();
    EXPECT_EQ(Pixels(text.Render(word, small)), first);
    EXPECT_EQ(text.OpenFaces(), 2u);
}
