// Characters the text faces lack (emoji in a child's name) come from the
// symbols face instead of showing as boxes.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

std::string Pixels(const SpritePtr& sprite) {
    if (!sprite) return "";
    return std::string(reinterpret_cast<const char*>(sprite->Pixels()),
                       static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4);
}

TEST(TextFallback, EmojiComeFromTheSymbolsFaceAndShapingMarksDrawNothing) {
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

} // namespace
