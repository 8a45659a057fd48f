// A picture read from a PNG is decoded when first drawn, and a still screen
// hands back what it no longer needs: the decoded pixels of what it shows and
// everything of pictures it stopped showing. While frames run, all pictures
// share one texture budget, decoded pixels go once drawn from, and a new
// scene frees what only the one before it used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/backend/sdl/SdlSpriteTextures.h"
#include "engine/render/PictureFile.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {
class LazySpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("lazy_sprite_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A w×h picture, left half `left`, right half `right`.
    std::filesystem::path Write(const std::string& name, int w, int h, Color left, Color right) {
        PixelImage image;
        image.width = w;
        image.height = h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.pixels.push_back(x < w / 2 ? left : right);
        const auto file = dir / name;
        EXPECT_TRUE(PictureFile::WritePng(image, file));
        return file;
    }

    // A 16×16 picture whose halves differ per index, so each texture is 1 KiB and a mix-up shows.
    SpritePtr Numbered(int i) {
        const Color left{static_cast<std::uint8_t>(10 * i), 200, 30}, right{30, static_cast<std::uint8_t>(5 * i), 220};
        auto sprite = Sprite::Load(Write("n" + std::to_string(i) + ".png", 16, 16, left, right), "n" + std::to_string(i));
        EXPECT_NE(sprite, nullptr);
        return sprite;
    }
    // One frame drawing the pictures side by side at their own size (each from its own texture).
    static void Frame(SdlRenderer& renderer, const std::vector<SpritePtr>& pictures) {
        renderer.BeginFrame(Color::Black());
        float x = 0;
        for (const auto& p : pictures) {
            renderer.DrawSprite(*p, RectF{x, 0, 16, 16});
            x += 16;
        }
        renderer.EndFrame();
    }
    static bool Kept(const SpritePtr& p) { return p->GetRendererData() != nullptr; }

    static constexpr std::size_t kTexture = 16 * 16 * 4;
    std::filesystem::path dir;
};

const Color kRed{220, 30, 30}, kBlue{30, 40, 220};
} // namespace

TEST_F(LazySpriteTest, APngIsDecodedOnFirstUseAndAgainAfterItsPixelsWereHandedBack) {
    auto sprite = Sprite::Load(Write("halves.png", 8, 4, kRed, kBlue), "halves");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width, 8);
    EXPECT_EQ(sprite->height, 4);
    EXPECT_FALSE(sprite->HasPixels()); // only its header was read
    EXPECT_TRUE(sprite->FollowsFile());

    EXPECT_EQ(sprite->PixelAt(1, 1), kRed);
    EXPECT_EQ(sprite->PixelAt(6, 2), kBlue);
    EXPECT_TRUE(sprite->HasPixels());

    EXPECT_TRUE(sprite->ReleasePixels());
    EXPECT_FALSE(sprite->HasPixels());
    EXPECT_EQ(sprite->PixelAt(6, 2), kBlue); // read again from the file

    // Changed in memory: the file no longer holds it, so the pixels stay.
    sprite->MutablePixels()[0] = 7;
    EXPECT_FALSE(sprite->FollowsFile());
    EXPECT_FALSE(sprite->ReleasePixels());
    EXPECT_EQ(sprite->Pixels()[0], 7);

    // Made in code: nothing to read back from.
    auto solid = Sprite::Solid("solid", 2, 2, 1, 2, 3, 255);
    EXPECT_FALSE(solid->ReleasePixels());
    EXPECT_EQ(solid->PixelAt(1, 1), (Color{1, 2, 3, 255}));
}

TEST_F(LazySpriteTest, APngSpoiltAfterItsHeaderDrawsTransparentInsteadOfTorn) {
    const auto file = Write("spoilt.png", 16, 16, kRed, kBlue);
    auto sprite = Sprite::Load(file, "spoilt");
    ASSERT_NE(sprite, nullptr);
    // The header stays, the picture data goes (a copy cut short).
    std::filesystem::resize_file(file, 40);
    EXPECT_EQ(sprite->PixelAt(3, 3).a, 0);
    EXPECT_FALSE(sprite->ReleasePixels()); // no use reading it again
    // A file that is no PNG at all is refused when loading.
    std::ofstream(dir / "text.png") << "not a picture";
    EXPECT_EQ(Sprite::Load(dir / "text.png", "text"), nullptr);
}

TEST_F(LazySpriteTest, AStillScreenKeepsTheTexturesItShowsAndFreesTheRest) {
    auto renderer = SdlRenderer::CreateOffscreen(64, 32);
    ASSERT_NE(renderer, nullptr);
    auto shown = Sprite::Load(Write("shown.png", 8, 8, kRed, kRed), "shown");
    auto left = Sprite::Load(Write("left.png", 8, 8, kBlue, kBlue), "left");
    ASSERT_TRUE(shown && left);

    // A rotated draw needs the picture's own texture.
    renderer->BeginFrame(Color::Black());
    renderer->DrawSprite(*shown, RectF{0, 0, 16, 16}, Color::White(), 10.0f, 0.5f, 0.5f, false);
    renderer->DrawSprite(*left, RectF{32, 0, 16, 16}, Color::White(), 10.0f, 0.5f, 0.5f, false);
    renderer->EndFrame();
    ASSERT_NE(left->GetRendererData(), nullptr);

    // The next screen shows only one of them, then stands still.
    renderer->BeginFrame(Color::Black());
    renderer->DrawSprite(*shown, RectF{0, 0, 16, 16}, Color::White(), 10.0f, 0.5f, 0.5f, false);
    renderer->EndFrame();
    renderer->ReleaseUnused();

    EXPECT_EQ(left->GetRendererData(), nullptr); // its texture went
    EXPECT_NE(shown->GetRendererData(), nullptr); // still on screen
    EXPECT_FALSE(shown->HasPixels());             // kept once, as its texture
    EXPECT_FALSE(left->HasPixels());

    // Drawing again works from the file.
    renderer->BeginFrame(Color::Black());
    renderer->DrawSprite(*left, RectF{0, 0, 64, 32}, Color::White(), 10.0f, 0.5f, 0.5f, false);
    renderer->EndFrame();
    const PixelImage image = renderer->ReadPixels();
    EXPECT_EQ(image.At(32, 16), kBlue);
}

TEST_F(LazySpriteTest, AllPicturesShareOneBudgetAndTheLeastRecentlyDrawnGoFirst) {
    auto renderer = SdlRenderer::CreateOffscreen(128, 16);
    ASSERT_NE(renderer, nullptr);
    renderer->SetTextureBudget(3 * kTexture);
    std::vector<SpritePtr> p;
    for (int i = 0; i < 40; ++i) p.push_back(Numbered(i));

    // A long run of pictures, one a frame: never more than the budget, and no
    // decoded pixels kept beside a texture once the frame after has passed.
    for (int i = 0; i < 40; ++i) {
        Frame(*renderer, {p[i]});
        EXPECT_LE(SdlSpriteTextures::BytesFor(renderer->Serial()), 3 * kTexture) << "after picture " << i;
        if (i > 0) {
            EXPECT_FALSE(p[i - 1]->HasPixels()) << "picture " << i - 1;
        }
    }
    EXPECT_TRUE(Kept(p[39]) && Kept(p[38]) && Kept(p[37]));
    EXPECT_FALSE(Kept(p[36]));

    // Drawn again, the oldest kept one goes next, not the one just drawn again.
    Frame(*renderer, {p[37]});
    Frame(*renderer, {p[0]});
    EXPECT_TRUE(Kept(p[37]) && Kept(p[39]) && Kept(p[0]));
    EXPECT_FALSE(Kept(p[38]));

    // One frame showing more than the budget keeps all it drew.
    Frame(*renderer, {p[1], p[2], p[3], p[4], p[5]});
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Kept(p[i])) << "picture " << i;
    EXPECT_FALSE(Kept(p[0]) || Kept(p[37]) || Kept(p[39]));
    EXPECT_EQ(SdlSpriteTextures::BytesFor(renderer->Serial()), 5 * kTexture);
    p.clear(); // freeing pictures gives their bytes back
    EXPECT_EQ(SdlSpriteTextures::BytesFor(renderer->Serial()), 0u);
}

TEST_F(LazySpriteTest, AnEvictedPictureIsMadeAgainWhenDrawnAndLooksTheSame) {
    auto renderer = SdlRenderer::CreateOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    renderer->SetTextureBudget(kTexture);
    const auto first = Numbered(7), other = Numbered(8);
    // Stretched and tinted too: the software renderer draws that from a prepared copy.
    auto draw = [&](const SpritePtr& p) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawSprite(*p, RectF{0, 0, 16, 8});
        renderer->DrawSprite(*p, RectF{0, 8, 11, 8}, Color{255, 128, 64, 200});
        renderer->EndFrame();
    };
    draw(first);
    const PixelImage before = renderer->ReadPixels();
    draw(other);
    draw(other);
    ASSERT_FALSE(Kept(first));
    ASSERT_FALSE(first->HasPixels());

    draw(first);
    const PixelImage after = renderer->ReadPixels();
    EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(LazySpriteTest, ANewSceneFreesWhatOnlyTheSceneBeforeUsed) {
    SceneManager::RegisterScene("Before", [] {});
    SceneManager::RegisterScene("After", [] {});
    auto renderer = SdlRenderer::CreateOffscreen(64, 16);
    ASSERT_NE(renderer, nullptr);
    const auto left = Numbered(1), shared = Numbered(2), late = Numbered(3), fresh = Numbered(4);
    Frame(*renderer, {left, shared, late});

    ASSERT_TRUE(SceneManager::LoadScene("After"));
    SceneManager::ApplyPendingLoad();
    // The new scene shows one picture at once and the shared one a frame later.
    Frame(*renderer, {fresh});
    Frame(*renderer, {fresh, shared});
    EXPECT_TRUE(Kept(left)); // its first frames are not all drawn yet
    Frame(*renderer, {fresh, shared});

    EXPECT_FALSE(Kept(left) || Kept(late));
    EXPECT_TRUE(Kept(fresh) && Kept(shared));
    EXPECT_EQ(SdlSpriteTextures::BytesFor(renderer->Serial()), 2 * kTexture);
    SceneManager::Reset();
}

TEST_F(LazySpriteTest, APictureMadeInCodeThatCanBeMadeAgainIsKeptOnlyAsItsTextureAndMadeAgainAlike) {
    auto renderer = SdlRenderer::CreateOffscreen(16, 16);
    ASSERT_NE(renderer, nullptr);
    renderer->SetTextureBudget(0); // nothing is kept past the frame that drew it
    auto pattern = [](int size) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 255 : i * 7);
        return rgba;
    };
    int made = 0;
    auto picture = Sprite::Remakeable("made", 16, 16, pattern(16), [&] { ++made; return pattern(16); });
    const auto other = Numbered(1);

    Frame(*renderer, {picture});
    const PixelImage first = renderer->ReadPixels();
    Frame(*renderer, {other});
    EXPECT_FALSE(picture->HasPixels()); // handed back, not kept beside a texture
    EXPECT_FALSE(Kept(picture));
    EXPECT_EQ(made, 0);

    Frame(*renderer, {picture});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(renderer->ReadPixels().pixels, first.pixels);

    // Made again at another size: transparent rather than torn.
    auto shrinking = Sprite::Remakeable("shrinking", 16, 16, pattern(16), [&] { return pattern(8); });
    EXPECT_TRUE(shrinking->ReleasePixels());
    EXPECT_EQ(shrinking->PixelAt(3, 3).a, 0);
    // Changed in memory, it keeps its pixels.
    picture->MutablePixels()[0] = 1;
    EXPECT_FALSE(picture->ReleasePixels());
}

TEST_F(LazySpriteTest, PicturesNoFrameDrewForTheIdleTimeGoAndAreMadeAgainAlike) {
    Time::Reset();
    auto renderer = SdlRenderer::CreateOffscreen(64, 16);
    ASSERT_NE(renderer, nullptr);
    renderer->SetIdleSeconds(5.0);
    const auto always = Numbered(1), once = Numbered(2), back = Numbered(3), recent = Numbered(4);
    // Frames half a second apart on the frame clock.
    auto frameAfter = [&](const std::vector<SpritePtr>& pictures) {
        Time::BeginFrame(0.5);
        Frame(*renderer, pictures);
    };
    frameAfter({always, once, back});
    const PixelImage first = renderer->ReadPixels();
    for (int i = 0; i < 8; ++i) frameAfter({always});
    frameAfter({always, recent});
    EXPECT_TRUE(Kept(once) && Kept(back)); // 4.5 s: not idle long enough yet
    for (int i = 0; i < 2; ++i) frameAfter({always});
    // 6 s on: the two shown only at first go, even the one this frame draws again stays.
    frameAfter({always, back});
    EXPECT_FALSE(Kept(once));
    EXPECT_TRUE(Kept(always) && Kept(back) && Kept(recent));
    EXPECT_EQ(SdlSpriteTextures::BytesFor(renderer->Serial()), 3 * kTexture);

    frameAfter({always, once, back});
    EXPECT_EQ(renderer->ReadPixels().pixels, first.pixels);
    // Stamps of later frames on: what a still spell did not draw is gone at the next look.
    Time::BeginFrame(0.0, 30.0);
    Frame(*renderer, {always});
    EXPECT_TRUE(Kept(always));
    EXPECT_FALSE(Kept(once) || Kept(back) || Kept(recent));
    // Frames that step without drawing for long after: what the screen still shows stays.
    for (int i = 0; i < 40; ++i) {
        Time::BeginFrame(0.5);
        renderer->Undrawn();
    }
    EXPECT_TRUE(Kept(always));
    Time::Reset();
}

TEST_F(LazySpriteTest, APictureWhollyOffScreenOrOutsideTheClipMakesNoTextureAndOneOnItsEdgeDraws) {
    auto renderer = SdlRenderer::CreateOffscreen(64, 32);
    ASSERT_NE(renderer, nullptr);
    const auto right = Numbered(1), turned = Numbered(2), clipped = Numbered(3), edge = Numbered(4), quad = Numbered(5);
    renderer->BeginFrame(Color::Black());
    renderer->DrawSprite(*right, RectF{70, 0, 16, 16});                                  // a panel waiting to slide in
    renderer->DrawSprite(*turned, RectF{-40, 0, 16, 16}, Color::White(), 30.0f);       // turned, still off screen
    renderer->PushClip(RectF{0, 0, 32, 32});
    renderer->DrawSpriteRegion(*clipped, RectF{0, 0, 8, 8}, RectF{40, 0, 16, 16});     // outside the clip
    renderer->PopClip();
    renderer->DrawSprite(*edge, RectF{-17, 0, 16, 16}, Color::White(), 45.0f);         // turned onto the screen
    const Vertex off[3] = {{-30, 0, Color::White(), 0, 0}, {-10, 0, Color::White(), 1, 0}, {-10, 20, Color::White(), 1, 1}};
    renderer->DrawGeometry(quad.get(), off);
    renderer->EndFrame();
    EXPECT_FALSE(Kept(right) || Kept(turned) || Kept(clipped) || Kept(quad));
    ASSERT_TRUE(Kept(edge));
    // The turned picture's corner reaches into the screen and shows there.
    const PixelImage image = renderer->ReadPixels();
    EXPECT_NE(image.At(0, 8), Color::Black());
}

TEST_F(LazySpriteTest, ANewSceneThatStopsChangingAfterOneFrameStillFreesWhatOnlyTheSceneBeforeUsed) {
    Time::Reset();
    SceneManager::RegisterScene("Quiet", [] {});
    auto renderer = SdlRenderer::CreateOffscreen(64, 16);
    ASSERT_NE(renderer, nullptr);
    const auto left = Numbered(1), shown = Numbered(2);
    Frame(*renderer, {left, shown});
    ASSERT_TRUE(SceneManager::LoadScene("Quiet"));
    SceneManager::ApplyPendingLoad();
    Time::BeginFrame(0.1);
    Frame(*renderer, {shown});
    // Frames go on without drawing: not yet settled, then half a second on it is.
    renderer->Undrawn();
    EXPECT_TRUE(Kept(left));
    Time::BeginFrame(SdlRenderer::kSceneSettleSeconds);
    renderer->Undrawn();
    EXPECT_FALSE(Kept(left));
    EXPECT_TRUE(Kept(shown));
    SceneManager::Reset();
    Time::Reset();
}
