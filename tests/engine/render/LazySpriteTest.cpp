// A picture read from a PNG is decoded when first drawn, and a still screen
// hands back what it no longer needs: the decoded pixels of what it shows and
// everything of pictures it stopped showing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlRenderer.h"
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
