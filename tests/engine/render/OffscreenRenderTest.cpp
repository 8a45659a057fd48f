/*
 * Draws small scenes with known geometry into offscreen SDL renderers and compares the pixels read
 * back with colours worked out by hand or with a second rendering of the same scene. A scene is
 * built from sprites whose pixels are set in memory, drawn after BeginFrame, then fetched as a
 * PixelImage with ReadPixels. Other checks look at text measuring and at how many prepared copies
 * or texture bytes SdlSpriteTextures holds. Those counts depend on what was drawn before, so some
 * cases use a fresh renderer or call Invalidate on the sprite before the next one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlSpriteTextures.h"
#include "engine/render/TextRenderer.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
const Color kBackground{20, 30, 60, 255};

// Truncates the region's edges and leaves out the right and bottom ones: {50, 0, 50, 100} covers x
// 50 to 99 and y 0 to 99. The region is not clamped to the image, and an empty one returns 0,
// which a test for "no difference" would accept.
int CountDifferent(const PixelImage& image, const RectF& region, Color from) {
    int n = 0;
    for (int y = static_cast<int>(region.y); y < static_cast<int>(region.Bottom()); ++y)
        for (int x = static_cast<int>(region.x); x < static_cast<int>(region.Right()); ++x)
            if (!(image.At(x, y) == from)) ++n;
    return n;
}

// 30×30: 10-pixel red corners, green elsewhere.
SpritePtr CornerSprite() {
    auto sprite = Sprite::Solid("corners", 30, 30, 0, 255, 0);
    for (int cy : {0, 20})
        for (int cx : {0, 20})
            for (int y = cy; y < cy + 10; ++y)
                for (int x = cx; x < cx + 10; ++x) {
                    // Rows are stepped by Pitch, in bytes, and pixels by 4 bytes, so this holds
                    // even if rows carry padding.
                    std::uint8_t* p = sprite->MutablePixels() + y * sprite->Pitch() + x * 4;
                    p[0] = 255;
                    p[1] = 0;
                    p[2] = 0;
                    p[3] = 255;
                }
    // The border matches the red squares, which leaves a green 10-pixel band in the middle to
    // stretch.
    sprite->border = {10, 10, 10, 10};
    return sprite;
}
} // namespace

TEST(OffscreenRender, SpriteAndTextShowWhereTheyWereDrawnAndSaveAsPng) {
    auto renderer = SdlRenderer::CreateOffscreen(320, 120);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Width(), 320);
    EXPECT_EQ(renderer->Height(), 120);
    auto red = Sprite::Solid("red", 8, 8, 255, 0, 0);
    TextStyle style;
    style.size = 32;
    auto text = TextRenderer::Shared().Render(*renderer, "Wereldoriëntatie", style);
    ASSERT_NE(text, nullptr);

    renderer->BeginFrame(kBackground);
    // Covers x and y from 10 to 49, so (30, 30) lies well inside and (5, 5) outside. The text
    // starts at x 60 and cannot touch it.
    renderer->DrawSprite(*red, RectF{10, 10, 40, 40});
    // The target has the sprite's own size, so the text is drawn unscaled.
    renderer->DrawSprite(*text, RectF{60, 40, static_cast<float>(text->width), static_cast<float>(text->height)});
    renderer->EndFrame();

    const PixelImage image = renderer->ReadPixels();
    EXPECT_EQ(image.At(30, 30), (Color{255, 0, 0, 255}));
    EXPECT_EQ(image.At(5, 5), kBackground);
    // Half-covered edge pixels count as well, since any colour other than the background does. The
    // bound is low because the exact count depends on the font.
    EXPECT_GT(CountDifferent(image, RectF{60, 40, static_cast<float>(text->width), static_cast<float>(text->height)}, kBackground), 200);
    // Rows 90 to 119 stay empty only if the ink of the text, which starts at y 40, ends within 50
    // pixels.
    EXPECT_EQ(CountDifferent(image, RectF{0, 90, 320, 30}, kBackground), 0);

    platformtest::TempDir dir;
    const auto png = dir.path() / "frame.png";
    ASSERT_TRUE(renderer->SavePNG(png));
    // Reading the file back through SDL_image shows that it is a real picture of the right width,
    // not merely that a file was written.
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 320);
    SDL_FreeSurface(loaded);
}

TEST(OffscreenRender, ClippingRotationAndNineSlice) {
    auto renderer = SdlRenderer::CreateOffscreen(200, 200);
    ASSERT_NE(renderer, nullptr);
    auto white = Sprite::Solid("white", 4, 4, 255, 255, 255);

    // Nested clips intersect; an empty clip draws nothing at all.
    renderer->BeginFrame(kBackground);
    renderer->PushClip(RectF{0, 0, 100, 200});
    // Meets the first clip in x 50 to 99, y 0 to 99; only that part may turn white.
    renderer->PushClip(RectF{50, 0, 100, 100});
    renderer->FillRect(RectF{0, 0, 200, 200}, Color{255, 255, 255, 255});
    // Lies wholly outside the clip in force, so the intersection is empty. If an empty clip were
    // taken as no clip, the red fill below would cover the white.
    renderer->PushClip(RectF{150, 150, 10, 10});
    renderer->FillRect(RectF{0, 0, 200, 200}, Color{255, 0, 0, 255});
    renderer->PopClip();
    renderer->PopClip();
    renderer->PopClip();
    PixelImage image = renderer->ReadPixels();
    // The four regions checked from here tile the whole 200×200 image (5000 + 10000 + 20000 + 5000
    // pixels), so a stray pixel anywhere is caught.
    EXPECT_EQ(CountDifferent(image, RectF{50, 0, 50, 100}, Color{255, 255, 255, 255}), 0);
    EXPECT_EQ(CountDifferent(image, RectF{0, 0, 50, 200}, kBackground), 0);
    EXPECT_EQ(CountDifferent(image, RectF{100, 0, 100, 200}, kBackground), 0);
    EXPECT_EQ(CountDifferent(image, RectF{50, 100, 50, 100}, kBackground), 0);

    // A 100×20 bar turned by 90° about its centre stands upright.
    renderer->BeginFrame(kBackground);
    // Unturned, the bar covers x 50 to 149 and y 90 to 109. Turned about (100, 100) it covers x 90
    // to 109 and y 50 to 149, so (100, 55) is white only if it turned, and (60, 100) is background
    // only if it turned.
    renderer->DrawSprite(*white, RectF{50, 90, 100, 20}, Color{}, 90.0f);
    image = renderer->ReadPixels();
    EXPECT_EQ(image.At(100, 55), (Color{255, 255, 255, 255}));
    EXPECT_EQ(image.At(60, 100), kBackground);

    // Sliced, the 10-pixel corners keep their size; stretched, they grow.
    auto corners = CornerSprite();
    renderer->BeginFrame(kBackground);
    // The last argument turns slicing on: the right corners take x 110 to 119 and the lower ones y
    // 50 to 59, so (115, 55) is red, while (20, 5) is already in the green middle.
    renderer->DrawSprite(*corners, RectF{0, 0, 120, 60}, Color{}, 0, 0.5f, 0.5f, true);
    // Without slicing the picture grows 4 times in width and 2 times in height, so a red corner
    // becomes 40×20. The point (20, 105), at the same offset as (20, 5) above, is therefore red
    // here.
    renderer->DrawSprite(*corners, RectF{0, 100, 120, 60});
    image = renderer->ReadPixels();
    EXPECT_EQ(image.At(5, 5), (Color{255, 0, 0, 255}));
    EXPECT_EQ(image.At(115, 55), (Color{255, 0, 0, 255}));
    EXPECT_EQ(image.At(20, 5), (Color{0, 255, 0, 255}));
    EXPECT_EQ(image.At(20, 105), (Color{255, 0, 0, 255}));
}

TEST(TextRenderer, WrapsToWidthAndDrawsDutchDiacritics) {
    auto& text = TextRenderer::Shared();
    EXPECT_FALSE(text.FontFile("body", false).empty());
    EXPECT_FALSE(text.FontFile("title", false).empty());
    TextStyle style;
    style.size = 30;
    const std::string sentence = "Hoeveel is drie plus vier? Typ het antwoord en druk op de knop.";
    const TextMetrics one = text.Measure(sentence, style);
    EXPECT_EQ(one.lines, 1);
    // Two lines of a third of the width hold at most two thirds of the sentence plus the space
    // dropped at the break, so at least three lines are needed whatever the font.
    const int width = one.width / 3;
    const TextMetrics wrapped = text.Measure(sentence, style, width);
    EXPECT_GE(wrapped.lines, 3);
    EXPECT_LE(wrapped.width, width);
    EXPECT_EQ(wrapped.height, wrapped.lines * wrapped.lineHeight);
    // Measures each line again on its own, without a limit, so the check does not lean on the
    // width reported for the wrapped block.
    for (const auto& line : text.WrapLines(sentence, style, width)) EXPECT_LE(text.Measure(line, style).width, width) << line;
    // No width is given, so only the newlines break: "een", "twee", an empty line and "drie". The
    // empty line must count.
    EXPECT_EQ(text.Measure("een\ntwee\n\ndrie", style).lines, 4);

    auto sprite = text.Render(sentence, style, width, HAlign::Center);
    ASSERT_NE(sprite, nullptr);
    // The sprite is as wide as its widest line, not as wide as the limit passed in; centring
    // happens within that width.
    EXPECT_EQ(sprite->width, wrapped.width);
    EXPECT_EQ(sprite->height, wrapped.height);
    // Compares pointers, not pixels: the same arguments must give back the very same sprite.
    EXPECT_EQ(text.Render(sentence, style, width, HAlign::Center), sprite); // cached

    // The marks of é, ë and ï are drawn: each letter has more ink than its plain form.
    auto ink = [&](const char* s) {
        auto sp = text.Render(s, style);
        int n = 0;
        for (int y = 0; y < sp->height; ++y)
            for (int x = 0; x < sp->width; ++x)
                if (sp->PixelAt(x, y).a > 128) ++n;
        return n;
    };
    EXPECT_GT(ink("é"), ink("e"));
    EXPECT_GT(ink("ë"), ink("e"));
    // The ï replaces the one dot of the i by two, so the gain is only about one dot.
    EXPECT_GT(ink("ï"), ink("i"));
}

TEST(OffscreenRender, QualityLevelsSwitchSmoothScalingOfPictures) {
    auto renderer = SdlRenderer::CreateOffscreen(100, 100);
    ASSERT_NE(renderer, nullptr);
    // 2×2 checker, blown up 50 times.
    auto checker = Sprite::Solid("checker", 2, 2, 0, 0, 0);
    // Pixels 0 and 3 are (0, 0) and (1, 1). Counting straight through both rows relies on rows of
    // 8 bytes without padding. The other two pixels stay opaque black.
    for (int i : {0, 3}) std::fill_n(checker->MutablePixels() + i * 4, 4, std::uint8_t{255});
    auto greys = [&](int level) {
        renderer->BeginFrame(kBackground);
        renderer->SetQuality(RenderQuality::ForLevel(level));
        renderer->DrawSprite(*checker, RectF{0, 0, 100, 100});
        // Two triangles make up the rectangle from (0, 0) to (100, 50). Texture coordinates run
        // from 0 to 1, so the whole checker is squeezed into it.
        const Vertex quad[] = {{0, 0, {}, 0, 0}, {100, 0, {}, 1, 0}, {100, 50, {}, 1, 1},
                               {0, 0, {}, 0, 0}, {100, 50, {}, 1, 1}, {0, 50, {}, 0, 1}};
        renderer->DrawGeometry(checker.get(), quad); // the upper half again, as geometry
        renderer->EndFrame();
        const PixelImage image = renderer->ReadPixels();
        int upper = 0, lower = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const Color c = image.At(x, y);
                // The upper count tests DrawGeometry and the lower one DrawSprite. Looking at red
                // alone is enough: black and white give 0 and 255, and a background pixel left
                // uncovered has red 20 and would count too.
                if (c.r != 0 && c.r != 255) ++(y < 50 ? upper : lower);
            }
        return std::pair{upper, lower};
    };
    EXPECT_EQ(greys(0), (std::pair{0, 0}));
    const auto [upper, lower] = greys(4);
    // Each half has 5000 pixels, so smoothing must show in more than a tenth of them, on both
    // drawing paths.
    EXPECT_GT(upper, 500);
    EXPECT_GT(lower, 500);
}

TEST(OffscreenRender, ATranslucentRoundedRectangleBlendsOnceEverywhereAndCutsItsCorners) {
    auto renderer = SdlRenderer::CreateOffscreen(200, 120);
    ASSERT_NE(renderer, nullptr);
    // Half transparent on purpose, so that overlapping pieces show: red goes from 20 to about 138
    // when blended once, and to about 197 when blended twice.
    const Color glass{255, 255, 255, 128};
    renderer->BeginFrame(kBackground);
    // Edges between pixels: the pieces must still meet without a seam.
    renderer->FillRoundedRect(RectF{19.6f, 10.4f, 160.3f, 99.8f}, 30.3f, glass);
    renderer->EndFrame();
    const PixelImage image = renderer->ReadPixels();
    const Color once = image.At(100, 60);
    // Without this check a rectangle that was never drawn would pass the seam test below, as
    // everything would equal the background.
    EXPECT_NE(once, kBackground);
    // Everywhere but the corners one colour: no seam where the pieces meet.
    for (const RectF& part : {RectF{50, 10, 100, 100}, RectF{20, 40, 160, 40}})
        EXPECT_EQ(CountDifferent(image, part, once), 0);
    // These points lie inside the bounding box but outside the arcs: (21, 11) is about 41 from the
    // arc's centre near (50, 41), and the radius is 30.3.
    for (auto [x, y] : {std::pair{21, 11}, {178, 11}, {21, 108}, {178, 108}}) EXPECT_EQ(image.At(x, y), kBackground);
    // In the corner squares a pixel is background or blended once (the arcs may round by a step).
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; };
    int arc = 0;
    for (int y = 10; y < 110; ++y)
        for (int x = 20; x < 180; ++x) {
            const Color c = image.At(x, y);
            if (!near(c, once)) {
                EXPECT_EQ(c, kBackground) << x << "," << y;
            }
            // Counts the blended pixels in the four corner squares, so that corners cut away too
            // far fail as well.
            if ((x < 50 || x >= 150) && (y < 40 || y >= 80) && near(c, once)) ++arc;
        }
    // A quarter circle of radius 30 fills about 707 of the 900 pixels of its square; 600 leaves
    // room for rounding.
    EXPECT_GT(arc, 4 * 600); // most of each 30×30 corner square is inside its arc
}

// Opaque and one-coloured pictures take faster ways; what shows must not change.
TEST(OffscreenRender, TintsHolesAndTranslucencyShowTheSameWhicheverWayAPictureIsDrawn) {
    auto renderer = SdlRenderer::CreateOffscreen(120, 40);
    ASSERT_NE(renderer, nullptr);
    auto white = Sprite::Solid("white", 4, 4, 255, 255, 255);
    auto holed = Sprite::Solid("holed", 2, 1, 255, 255, 255);
    // Byte 4 starts the second pixel; its colour is cleared along with its alpha.
    std::fill_n(holed->MutablePixels() + 4, 4, std::uint8_t{0}); // right half transparent
    const Color halfRed{255, 0, 0, 128};
    // SDL's blend: source × alpha + destination × (1 − alpha), per channel.
    auto blend = [](Color src, Color dst) {
        // For halfRed on the background this gives (137, 14, 29). The division cuts off fractions,
        // and the tolerance of near absorbs other ways of rounding.
        auto ch = [&](int s, int d) { return static_cast<std::uint8_t>((s * src.a + d * (255 - src.a)) / 255); };
        return Color{ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), 255};
    };
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; };

    renderer->BeginFrame(kBackground);
    renderer->DrawSprite(*white, RectF{0, 0, 20, 20}, Color{0, 128, 255, 255}); // opaque, tinted
    renderer->DrawSprite(*white, RectF{20, 0, 20, 20}, halfRed);                // translucent tint
    renderer->DrawSpriteRegion(*white, RectF{1, 1, 2, 2}, RectF{40, 0, 20, 20}, halfRed);
    // Stretched 20 times: x 60 to 79 is white and 80 to 99 is the hole. The checks at 62 and 98
    // stay away from the middle, where smooth scaling could mix the two.
    renderer->DrawSprite(*holed, RectF{60, 0, 40, 20});                          // a hole stays a hole
    renderer->FillRect(RectF{0, 20, 20, 20}, Color{255, 255, 0, 255});
    // After opaque fills, translucent triangles still blend.
    const Vertex tri[] = {{20, 20, halfRed, 0, 0}, {60, 20, halfRed, 0, 0}, {20, 40, halfRed, 0, 0}};
    renderer->DrawGeometry(nullptr, tri);
    renderer->FillRect(RectF{80, 20, 20, 20}, halfRed);
    renderer->EndFrame();
    const PixelImage image = renderer->ReadPixels();

    EXPECT_TRUE(near(image.At(10, 10), (Color{0, 128, 255, 255})));
    EXPECT_TRUE(near(image.At(30, 10), blend(halfRed, kBackground)));
    EXPECT_TRUE(near(image.At(50, 10), blend(halfRed, kBackground)));
    EXPECT_EQ(image.At(62, 10), (Color{255, 255, 255, 255}));
    EXPECT_EQ(image.At(98, 10), kBackground);
    EXPECT_EQ(image.At(10, 30), (Color{255, 255, 0, 255}));
    // Inside the triangle: 5/40 along one side plus 3/20 along the other is 0.275, and the slanted
    // edge is at 1.
    EXPECT_TRUE(near(image.At(25, 23), blend(halfRed, kBackground)));
    EXPECT_TRUE(near(image.At(90, 30), blend(halfRed, kBackground)));
}

// The software renderer draws scaled or tinted parts from prepared copies; they
// must look like SDL's own scaled, tinted copy, and must not pile up.
TEST(OffscreenRender, PreparedCopiesOfScaledTintedPartsMatchSdlAndAreDroppedWhenUnused) {
    auto gradient = Sprite::Solid("gradient", 8, 8, 0, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = gradient->MutablePixels() + y * gradient->Pitch() + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 32);
            p[1] = static_cast<std::uint8_t>(y * 32);
            p[2] = 200;
            // Colour and alpha both change from pixel to pixel, alpha from 255 down to 143, so a
            // wrong source region or a lost alpha shows up.
            p[3] = static_cast<std::uint8_t>(255 - x * 16);
        }
    // SDL's own copy below is made from the same pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(gradient->MutablePixels(), 8, 8, 32, gradient->Pitch(),
                                                        SDL_PIXELFORMAT_RGBA32);
    // The target has fractional edges, so the rounding of edges is compared too.
    const RectF src{2, 1, 4, 6}, dst{10.6f, 5.3f, 50.8f, 33.2f};
    const Color tint{200, 100, 50, 180};

    for (int level : {0, 4}) {
        auto ours = SdlRenderer::CreateOffscreen(80, 50);
        ours->BeginFrame(kBackground);
        ours->SetQuality(RenderQuality::ForLevel(level));
        ours->DrawSpriteRegion(*gradient, src, dst, tint);
        ours->EndFrame();
        // One draw, one copy. This holds for the second quality level as well, after Invalidate at
        // the end of the first round.
        EXPECT_EQ(SdlSpriteTextures::BakedCount(*gradient), 1u);

        auto sdl = SdlRenderer::CreateOffscreen(80, 50);
        sdl->BeginFrame(kBackground);
        SDL_Texture* t = SDL_CreateTextureFromSurface(sdl->Native(), s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        // Mirrors the quality level of the other renderer: nearest for 0, linear for 4.
        SDL_SetTextureScaleMode(t, level == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t, tint.a);
        const SDL_Rect sr{2, 1, 4, 6};
        const SDL_FRect dr{dst.x, dst.y, dst.w, dst.h};
        // Draws through the native SDL renderer, past DrawSpriteRegion and its prepared copies,
        // which makes this an independent reference.
        SDL_RenderCopyF(sdl->Native(), t, &sr, &dr);
        sdl->EndFrame();
        SDL_DestroyTexture(t);

        const PixelImage a = ours->ReadPixels(), b = sdl->ReadPixels();
        int far = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 80; ++x) {
                // After tint and alpha a step of 32 in red is at most about 18 (32 × 200/255 ×
                // 180/255), within the 24 allowed.
                const Color p = a.At(x, y), q = b.At(x, y);
                // Neighbouring source pixels differ by 32: sampling may pick the next one, nothing more.
                if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 8) ++far;
            }
        EXPECT_EQ(far, 0) << "quality level " << level;
        gradient->Invalidate();
    }

    // A fading part makes a new copy per frame; each replaces the steps the last frames no longer drew.
    auto renderer = SdlRenderer::CreateOffscreen(80, 50);
    // The fade runs through well over a hundred different alphas, so copies that were never
    // dropped would go far beyond the limit of 3 checked afterwards.
    for (int frame = 0; frame < 300; ++frame) {
        renderer->BeginFrame(kBackground);
        renderer->DrawSpriteRegion(*gradient, src, dst, tint.WithAlpha(static_cast<float>(frame) / 300.0f));
        renderer->EndFrame();
    }
    EXPECT_LE(SdlSpriteTextures::BakedCount(*gradient), 3u);
    // The surface only borrows the sprite's pixels, so gradient has to outlive it, and freeing the
    // surface leaves those pixels alone.
    SDL_FreeSurface(s);
}

TEST(OffscreenRender, APictureZoomedPastTheScreenIsPreparedOnlyForWhatShowsAndLooksAsTheWhole) {
    auto picture = Sprite::Solid("zoomed", 12, 12, 0, 0, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            std::uint8_t* p = picture->MutablePixels() + y * picture->Pitch() + x * 4;
            p[0] = static_cast<std::uint8_t>(x * 20);
            p[1] = static_cast<std::uint8_t>(y * 20);
            p[2] = static_cast<std::uint8_t>((x + y) * 10);
            p[3] = 255;
        }
    const Color tint{250, 200, 150, 255};
    // Cases: no clip, and a clip inside the screen.
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped" : "whole screen");
        auto small = SdlRenderer::CreateOffscreen(40, 30);
        small->BeginFrame(kBackground);
        if (clipped) small->PushClip(RectF{5, 4, 20, 15});
        // Reaches from (-25, -17) to (71, 60) and so covers the 40×30 screen on every side.
        small->DrawSprite(*picture, RectF{-25, -17, 96, 77}, tint);
        if (clipped) small->PopClip();
        small->EndFrame();
        // Only visible pixels may be prepared: 1200 for the whole screen or 300 within the clip,
        // at 4 bytes each, against 7392 for the full picture.
        const std::size_t shown = clipped ? 20 * 15 : 40 * 30;
        EXPECT_EQ(SdlSpriteTextures::BytesFor(small->Serial()), shown * 4);

        // The same picture on a screen it fits, prepared whole.
        auto large = SdlRenderer::CreateOffscreen(96, 77);
        large->BeginFrame(kBackground);
        large->DrawSprite(*picture, RectF{0, 0, 96, 77}, tint);
        large->EndFrame();
        const PixelImage part = small->ReadPixels(), whole = large->ReadPixels();
        int differ = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool inside = !clipped || (x >= 5 && x < 25 && y >= 4 && y < 19);
                // Screen pixel (0, 0) shows point (25, 17) of the enlarged picture. Equality is
                // exact, so the prepared part must be sampled as a cut-out of the whole, not
                // scaled afresh from its own edge.
                const Color expected = inside ? whole.At(x + 25, y + 17) : kBackground;
                if (!(part.At(x, y) == expected)) ++differ;
            }
        EXPECT_EQ(differ, 0);
        picture->Invalidate();
    }
}

// A GPU keeps each texture whole; a large picture drawn smaller is uploaded at
// that size instead. Drawn whole, in part, or between texels, it must look as
// the whole texture stretched, and a later larger draw gets the whole again.
TEST(OffscreenRender, ALargePictureDrawnSmallerIsUploadedAtThatSizeAndLooksAsTheWholeStretched) {
    constexpr int kW = 800, kH = 400; // above the size always uploaded whole
    auto picture = Sprite::Solid("large", kW, kH, 0, 0, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            std::uint8_t* p = picture->MutablePixels() + y * picture->Pitch() + x * 4;
            p[0] = static_cast<std::uint8_t>(128 + 127 * std::sin(x / 23.0));
            p[1] = static_cast<std::uint8_t>(128 + 127 * std::cos(y / 17.0));
            // Reaches 424 at the far corner and wraps past 255 in the cast, which adds a hard edge
            // to an otherwise smooth picture.
            p[2] = static_cast<std::uint8_t>((x * 7 + y * 3) / 16);
            p[3] = 255;
        }
    struct Case {
        const char* what;
        RectF src; // empty: the whole picture
        RectF dst;
        std::size_t uploaded; // texture bytes after the draw; 0: less than the whole
    };
    // The second case draws only a part, yet expects as many bytes as the first: the scale of the
    // draw, one half, sets the size, and the whole picture is kept at that scale.
    const Case cases[] = {
        {"whole at half size", {}, {10, 10, 400, 200}, 400u * 200 * 4},
        {"a part at half size", {100, 50, 400, 200}, {20, 30, 200, 100}, 400u * 200 * 4},
        {"a part between texels", {33, 17, 301, 203}, {5.5f, 3.25f, 210.7f, 141.9f}, 0},
        {"whole at its own size", {}, {0, 0, 800, 400}, 800u * 400 * 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](SdlRenderer::ScaledPictures way) {
            // A renderer of its own for each draw keeps the byte count, which goes by its serial,
            // free of earlier draws.
            auto r = SdlRenderer::CreateOffscreen(kW, kH);
            r->SetScaledPictures(way);
            r->BeginFrame(kBackground);
            if (c.src.Empty())
                r->DrawSprite(*picture, c.dst, Color{255, 255, 255, 200});
            else
                r->DrawSpriteRegion(*picture, c.src, c.dst, Color{255, 255, 255, 200});
            r->EndFrame();
            return std::pair{r->ReadPixels(), SdlSpriteTextures::BytesFor(r->Serial())};
        };
        const auto [drawnSize, bytes] = draw(SdlRenderer::ScaledPictures::DrawnSizeTextures);
        const auto [whole, wholeBytes] = draw(SdlRenderer::ScaledPictures::Whole);
        // The case without a fixed size draws at about 0.7 of full size each way, some 49% of the
        // bytes, below the limit of 60%.
        if (c.uploaded)
            EXPECT_EQ(bytes, c.uploaded);
        else
            EXPECT_LT(bytes, std::size_t{kW} * kH * 4 * 6 / 10);
        EXPECT_EQ(wholeBytes, std::size_t{kW} * kH * 4);
        int far = 0;
        long total = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color p = drawnSize.At(x, y), q = whole.At(x, y);
                const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
                total += d;
                if (d > 24) ++far;
            }
        // Sampling may pick the neighbouring texel at most; a wrong region differs everywhere.
        EXPECT_EQ(far, 0);
        // The mean runs over the whole image, background included, and catches a slight error
        // spread wide that stays under 24 per pixel.
        EXPECT_LT(static_cast<double>(total) / (kW * kH), 2.0);
    }

    // Drawn small, then larger: made again at the larger size, with room to
    // grow half as large again, at most whole.
    auto r = SdlRenderer::CreateOffscreen(kW, kH);
    r->SetScaledPictures(SdlRenderer::ScaledPictures::DrawnSizeTextures);
    // The sizes fit this rule: keep a texture that is large enough, else take the larger of the
    // size needed and 1.5 times the old one, at most the whole. At 0.55, 440 is needed and 400 is
    // held, so it becomes 600; 0.6 needs 480 and fits; 1.0 would give 900 and is capped at 800;
    // 0.3 keeps 800.
    const std::pair<float, std::size_t> steps[] = {
        {0.25f, 200u * 100 * 4}, {0.5f, 400u * 200 * 4}, {0.55f, 600u * 300 * 4}, {0.6f, 600u * 300 * 4},
        {1.0f, 800u * 400 * 4}, {0.3f, 800u * 400 * 4}};
    for (const auto& [scale, bytes] : steps) {
        r->BeginFrame(kBackground);
        r->DrawSprite(*picture, RectF{0, 0, kW * scale, kH * scale});
        r->EndFrame();
        // The total equals one texture, so the smaller one it replaces must no longer be counted.
        EXPECT_EQ(SdlSpriteTextures::BytesFor(r->Serial()), bytes) << "drawn at " << scale;
    }
    // A small picture drawn smaller stays whole.
    auto small = Sprite::Solid("small", 64, 64, 10, 200, 30);
    small->MutablePixels()[0] = 0; // not one colour, so it is not drawn as a fill
    small->Invalidate();
    auto s = SdlRenderer::CreateOffscreen(64, 64);
    s->SetScaledPictures(SdlRenderer::ScaledPictures::DrawnSizeTextures);
    s->BeginFrame(kBackground);
    s->DrawSprite(*small, RectF{0, 0, 20, 20});
    s->EndFrame();
    // All 64×64 pixels are held, 16384 bytes, though the 20×20 drawn would need only 1600.
    EXPECT_EQ(SdlSpriteTextures::BytesFor(s->Serial()), 64u * 64 * 4);
}
