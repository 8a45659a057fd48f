// What the canvas puts on screen for rounded panels, shadows and text: solid
// where solid, round at the corners, and no seams where a stretched picture's
// pieces meet (a software renderer draws triangles with gaps between them).
#include <cmath>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using uitest::UiTest;

namespace {

const Color kClear{20, 30, 60, 255};

class Draw : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSize(640, 360);
        canvas->GetComponent<Canvas>()->referenceResolution = {640, 360}; // scale 1
        renderer = SdlRenderer::CreateOffscreen(640, 360);
        ASSERT_NE(renderer, nullptr);
        Engine::SetRenderer(renderer.get());
        Engine::SetClearColor(kClear);
    }
    void TearDown() override {
        UiTest::TearDown();
        renderer.reset();
    }
    PixelImage Frame() {
        Engine::RequestRedraw();
        Frames(1);
        return renderer->ReadPixels();
    }
    std::unique_ptr<Renderer> renderer;
};

} // namespace

TEST_F(Draw, RoundedPanelsAreSolidInsideAndSeamlessWhereverTheirEdgesFall) {
    const Color fill{255, 120, 40, 255};
    // A canvas unit of 0.7 pixel, and panels whose edges fall anywhere between pixels.
    canvas->GetComponent<Canvas>()->referenceResolution = {640 / 0.7f, 360 / 0.7f};
    struct Placed {
        RectF screen;
        float radius;
    };
    std::vector<Placed> panels;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col) {
            const float jitter = static_cast<float>(row * 8 + col) * 0.173f;
            const float radius = 8.0f + static_cast<float>((row + col) % 4) * 9.0f;
            GameObject& p = Box("Panel", *canvas, {12 + col * 110 + jitter, 12 + row * 100 + jitter * 0.7f},
                                {96 + jitter * 0.5f, 84 - jitter * 0.3f});
            p.GetComponent<Image>()->SetColor(fill);
            p.GetComponent<Image>()->SetCornerRadius(radius);
            panels.push_back({p.GetComponent<RectTransform>()->ScreenRect(), radius * 0.7f});
        }
    const PixelImage image = Frame();
    int wrong = 0;
    for (const auto& p : panels) {
        const int inset = static_cast<int>(p.radius) + 2;
        const int x0 = static_cast<int>(std::ceil(p.screen.x)), x1 = static_cast<int>(p.screen.Right());
        const int y0 = static_cast<int>(std::ceil(p.screen.y)), y1 = static_cast<int>(p.screen.Bottom());
        // Rows through the straight middle and columns through the straight sides, edge to edge.
        for (int y = y0 + inset; y < y1 - inset; ++y)
            for (int x = x0 + 1; x < x1 - 1; ++x) wrong += image.At(x, y) == fill ? 0 : 1;
        for (int x = x0 + inset; x < x1 - inset; ++x)
            for (int y = y0 + 1; y < y1 - 1; ++y) wrong += image.At(x, y) == fill ? 0 : 1;
        // Round corners: the outermost corner pixel is mostly background.
        EXPECT_LT(image.At(x0, y0).r, (fill.r + kClear.r) / 2) << p.screen.x << "," << p.screen.y;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Draw, SoftShadowFadesOutsideAndLeavesThePanelItself) {
    GameObject& panel = Box("Panel", *canvas, {200, 100}, {240, 160});
    auto* img = panel.GetComponent<Image>();
    img->SetColor(Color::White());
    img->SetCornerRadius(20);
    img->SetShadow({0, 10}, Color{0, 0, 0, 160}, 16);
    const PixelImage image = Frame();
    EXPECT_EQ(image.At(320, 180), Color::White());
    // Below the panel the shadow darkens the background, less and less further out.
    const int near = image.At(320, 262).r, mid = image.At(320, 272).r, far = image.At(320, 290).r;
    EXPECT_LT(near, mid);
    EXPECT_LT(mid, far);
    EXPECT_EQ(image.At(320, 340), kClear);
    // No seam: the shadow row just below the panel is even across the straight part.
    for (int x = 240; x < 400; ++x) ASSERT_EQ(image.At(x, 262), image.At(240, 262)) << x;
}

TEST_F(Draw, ShadowsFollowTheQualityLevel) {
    GameObject& panel = Box("Panel", *canvas, {200, 100}, {240, 160});
    auto* img = panel.GetComponent<Image>();
    img->SetColor(Color::White());
    img->SetShadow({0, 10}, Color{0, 0, 0, 160}, 16);
    // The panel ends at y 260; its shadow reaches 270 sharp, further when soft.
    Engine::SetQualityLevel(0);
    const PixelImage none = Frame();
    EXPECT_EQ(none.At(320, 265), kClear);
    EXPECT_EQ(none.At(320, 180), Color::White());
    Engine::SetQualityLevel(1);
    const PixelImage sharp = Frame();
    EXPECT_LT(sharp.At(320, 262).r, kClear.r);
    EXPECT_EQ(sharp.At(320, 262), sharp.At(320, 268));
    EXPECT_EQ(sharp.At(320, 275), kClear);
    Engine::SetQualityLevel(2);
    const PixelImage soft = Frame();
    EXPECT_LT(soft.At(320, 275).r, kClear.r);
    EXPECT_EQ(soft.At(320, 180), Color::White());
}

TEST_F(Draw, TextShowsInItsRectAndGoesWithItsGroup) {
    GameObject& o = GameObject::Create("Label", canvas);
    o.AddComponent<RectTransform>().SetBox({0, 0}, {40, 40}, {560, 120});
    auto& text = o.AddComponent<Text>();
    text.SetText("Wereldori\u00ebntatie voor Zo\u00eb");
    text.SetFontSize(40);
    text.SetColor(Color::White());
    text.SetAlignment(TextAnchor::MiddleCenter);
    const PixelImage image = Frame();
    int lit = 0, outside = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool changed = !(image.At(x, y) == kClear);
            const bool inRect = x >= 40 && x < 600 && y >= 40 && y < 160;
            (inRect ? lit : outside) += changed ? 1 : 0;
        }
    EXPECT_GT(lit, 1500);
    EXPECT_EQ(outside, 0);
    o.AddComponent<CanvasGroup>().SetAlpha(0);
    const PixelImage hidden = Frame();
    EXPECT_EQ(hidden.At(320, 100), kClear);
    int shown = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 40; x < 600; ++x) shown += hidden.At(x, y) == kClear ? 0 : 1;
    EXPECT_EQ(shown, 0);
}

// Emoji keep their own colours in a tinted text, and fade with it.
TEST_F(Draw, EmojiInATintedTextKeepTheirColoursAndFadeWithIt) {
    if (TextRenderer::Shared().ColourEmojiFile().empty()) GTEST_SKIP() << "no colour emoji face (fonts-noto-color-emoji)";
    GameObject& o = GameObject::Create("Name", canvas);
    o.AddComponent<RectTransform>().SetBox({0, 0}, {40, 40}, {560, 120});
    auto& text = o.AddComponent<Text>();
    text.SetText("Lotte \xE2\x9D\xA4\xEF\xB8\x8F"); // a red heart
    text.SetFontSize(60);
    text.SetColor(Color{60, 40, 110, 255});
    // Purple letters on the dark blue are never redder than they are blue; the heart is (tinted it would not be).
    const auto reddish = [](const PixelImage& image, int by) {
        int n = 0;
        for (int y = 40; y < 160; ++y)
            for (int x = 40; x < 600; ++x) n += image.At(x, y).r > image.At(x, y).b + by ? 1 : 0;
        return n;
    };
    EXPECT_GT(reddish(Frame(), 100), 300);
    o.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    const PixelImage faded = Frame();
    EXPECT_EQ(reddish(faded, 100), 0);
    EXPECT_GT(reddish(faded, 40), 300);
}

// The parents' bigger text: a short text grows by half, and texts that fit
// their rect at the normal size but would then overflow it (a long Dutch
// word, a wrapped sentence) shrink or wrap until they fit again.
TEST_F(Draw, BiggerTextGrowsAndStaysInsideItsRect) {
    struct Case {
        const char* text;
        RectF rect;
    };
    const Case cases[] = {
        {"Ja", {40, 40, 300, 120}},
        {"Verkeersveiligheidsdiploma", {20, 40, 600, 70}},
        {"Wereldori\u00ebntatie voor de kinderen van het vierde leerjaar", {20, 40, 600, 130}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameObject& o = GameObject::Create("Label", canvas);
        o.AddComponent<RectTransform>().SetBox({0, 0}, {c.rect.x, c.rect.y}, {c.rect.w, c.rect.h});
        auto& text = o.AddComponent<Text>();
        text.SetText(c.text);
        text.SetFontSize(40);
        text.SetColor(Color::White());
        text.SetAlignment(TextAnchor::MiddleCenter);
        int heights[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            Text::SetSizeScale(i == 0 ? 1.0f : 1.5f);
            const PixelImage image = Frame();
            int top = 360, bottom = -1, outside = 0;
            for (int y = 0; y < 360; ++y)
                for (int x = 0; x < 640; ++x) {
                    if (image.At(x, y) == kClear) continue;
                    const bool in = x >= c.rect.x && x < c.rect.x + c.rect.w && y >= c.rect.y && y < c.rect.y + c.rect.h;
                    if (!in) ++outside;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            EXPECT_EQ(outside, 0) << "at " << (i == 0 ? 100 : 150) << " %";
            heights[i] = bottom - top;
        }
        Text::SetSizeScale(1.0f);
        if (std::string(c.text) == "Ja") {
            EXPECT_GT(heights[1], heights[0] * 13 / 10) << "a short text grows";
        }
        GameObject::Destroy(&o);
        Frames(1);
    }
}

// A best-fit text whose long word is a fraction of a pixel wider than the
// whole-pixel line it is wrapped at: the font shrinks, the word stays whole
// (cut, the word would take a second line of the tall rect).
TEST_F(Draw, BestFitShrinksALongWordRatherThanCuttingIt) {
    const char* word = "Verkeersveiligheidsdiploma";
    TextStyle style;
    style.size = 40;
    const TextMetrics whole = TextRenderer::Shared().Measure(word, style);
    ASSERT_GT(whole.width, 100);
    GameObject& o = GameObject::Create("Label", canvas);
    const float width = static_cast<float>(whole.width) - 0.3f;
    o.AddComponent<RectTransform>().SetBox({0, 0}, {10, 40}, {width, 3.0f * static_cast<float>(whole.lineHeight)});
    auto& text = o.AddComponent<Text>();
    text.SetText(word);
    text.SetFontSize(40);
    text.SetBestFit(true, 16);
    text.SetColor(Color::White());
    text.SetAlignment(TextAnchor::UpperLeft);
    const PixelImage image = Frame();
    int top = 360, bottom = -1;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x)
            if (image.At(x, y) != kClear) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top);
    EXPECT_LT(bottom - top, whole.lineHeight * 5 / 4) << "one line, not the word cut over two";
}
