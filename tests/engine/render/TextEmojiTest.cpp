// Emoji in a child's name are drawn in their own colours from the colour
// emoji face, scaled to the letters, and measured as they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/render/FontFace.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

const std::string kUnicorn = "\xF0\x9F\xA6\x84";

// The distinct colours (four steps a channel) of a picture's solid pixels.
std::set<int> Colours(const std::uint8_t* rgba, int width, int height) {
    std::set<int> colours;
    for (int i = 0; i < width * height; ++i) {
        const std::uint8_t* p = rgba + static_cast<std::ptrdiff_t>(i) * 4;
        if (p[3] >= 200) colours.insert((p[0] / 64) * 16 + (p[1] / 64) * 4 + p[2] / 64);
    }
    return colours;
}
std::set<int> Colours(const SpritePtr& s) { return s ? Colours(s->Pixels(), s->width, s->height) : std::set<int>{}; }

int MaxAlpha(const SpritePtr& s) {
    int most = 0;
    for (int i = 0; i < s->width * s->height; ++i) most = std::max<int>(most, s->Pixels()[i * 4 + 3]);
    return most;
}

// The last column with any ink.
int RightmostInk(const SpritePtr& s) {
    int right = -1;
    for (int y = 0; y < s->height; ++y)
        for (int x = 0; x < s->width; ++x)
            if (s->Pixels()[(y * s->width + x) * 4 + 3] > 0) right = std::max(right, x);
    return right;
}

#define REQUIRE_COLOUR_EMOJI()                                                                                  \
    if (TextRenderer::Shared().ColourEmojiFile().empty()) GTEST_SKIP() << "no colour emoji face installed (fonts-noto-color-emoji)"

TEST(TextEmoji, EmojiKeepTheirOwnColoursAndFollowTheTextsAlpha) {
    REQUIRE_COLOUR_EMOJI();
    auto& text = TextRenderer::Shared();
    TextStyle style;
    style.size = 40;
    style.color = Color{20, 40, 120, 255};
    EXPECT_EQ(Colours(text.Render("Lotte", style)).size(), 1u);
    const auto name = text.Render("Lotte " + kUnicorn, style);
    ASSERT_NE(name, nullptr);
    EXPECT_GE(Colours(name).size(), 4u);
    // Asked for as text (FE0E), the heart is an outline in the text's colour.
    if (!text.SymbolsFile().empty()) {
        EXPECT_EQ(Colours(text.Render("\xE2\x9D\xA4\xEF\xB8\x8E", style)).size(), 1u);
    }
    // A fading text fades its emoji too, which keep their colours.
    style.color.a = 100;
    const auto faded = text.Render("Lotte " + kUnicorn, style);
    ASSERT_NE(faded, nullptr);
    EXPECT_LE(MaxAlpha(faded), 100);
    EXPECT_GT(MaxAlpha(faded), 90);
}

TEST(TextEmoji, SequencesAreOnePictureAsWideAsOneEmoji) {
    REQUIRE_COLOUR_EMOJI();
    auto& text = TextRenderer::Shared();
    for (const char* role : {"body", "title"}) {
        TextStyle style;
        style.font = role;
        style.size = 36;
        const int one = text.Measure(kUnicorn, style).width;
        ASSERT_GT(one, style.size / 2);
        const struct {
            const char* name;
            std::string text;
        } sequences[] = {
            {"skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
            {"family (joined)", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"},
            {"flag", "\xF0\x9F\x87\xA7\xF0\x9F\x87\xAA"},
            {"heart asked as emoji", "\xE2\x9D\xA4\xEF\xB8\x8F"},
            {"keycap", "1\xEF\xB8\x8F\xE2\x83\xA3"},
            {"woman running (joined to a sign)", "\xF0\x9F\x8F\x83\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F"},
        };
        for (const auto& sequence : sequences) {
            SCOPED_TRACE(std::string(role) + ": " + sequence.name);
            EXPECT_NEAR(text.Measure(sequence.text, style).width, one, 2);
            // Not one flat colour (the text is one), and not a box.
            EXPECT_GE(Colours(text.Render(sequence.text, style)).size(), 2u);
            // Beside letters it adds just its own width.
            EXPECT_NEAR(text.Measure("Mila " + sequence.text, style).width, text.Measure("Mila ", style).width + one, 2);
        }
    }
}

TEST(TextEmoji, TextWithEmojiFitsItsBoxAndShowsWhole) {
    REQUIRE_COLOUR_EMOJI();
    auto& text = TextRenderer::Shared();
    const std::string names = "Lotte " + kUnicorn + " Noah \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD Sem \xF0\x9F\x87\xA7\xF0\x9F\x87\xAA";
    for (const char* role : {"body", "title"})
        for (int size : {18, 36, 72}) {
            SCOPED_TRACE(std::string(role) + " " + std::to_string(size));
            TextStyle style;
            style.font = role;
            style.size = size;
            // Wrapped into a box: every line fits, and so does the picture.
            const int box = text.Measure("Lotte " + kUnicorn + " Noah", style).width;
            for (const auto& line : text.WrapLines(names, style, box)) EXPECT_LE(text.Measure(line, style).width, box);
            const auto wrapped = text.Render(names, style, box);
            ASSERT_NE(wrapped, nullptr);
            EXPECT_LE(wrapped->width, box);
            // The emoji at the end of a line is drawn to its last column, not cut off.
            const auto line = text.Render("Sem " + kUnicorn, style);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->width, text.Measure("Sem " + kUnicorn, style).width);
            EXPECT_GE(RightmostInk(line), line->width - 1 - text.Measure(kUnicorn, style).width / 4);
            // An emoji is about as tall as the text is big: not a tiny dot, not taller than the line.
            const auto alone = text.Render(kUnicorn, style);
            ASSERT_NE(alone, nullptr);
            EXPECT_EQ(alone->height, text.Measure(kUnicorn, style).height);
        }
}

TEST(TextEmoji, WithoutAColourFaceEmojiAreOutlinesInTheTextColour) {
    auto& text = TextRenderer::Shared();
    const auto symbols = text.SymbolsFile();
    if (symbols.empty()) GTEST_SKIP() << "no symbols face installed (fonts-symbola)";
    auto face = FontFace::Open(text.FontFile("body", false), 40, false, {symbols});
    ASSERT_NE(face, nullptr);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(face->LinePixels("Lotte " + kUnicorn, Color{200, 30, 30, 255}, GlyphLayer::All, w, h, rgba));
    EXPECT_EQ(Colours(rgba.data(), w, h), std::set<int>{(200 / 64) * 16 + 0 + 0});
    EXPECT_GT(w, face->LineWidth("Lotte ") + 10);
    EXPECT_EQ(face->OpenedFallbacks(), std::vector<std::filesystem::path>{symbols});
}

} // namespace
