// The camera picture reaches the screen through one streaming texture that is
// updated when the picture changes, not on every draw.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/StreamingTexture.h"

using namespace engine;

namespace {

// Packs the rows without padding, w × 4 bytes each. With an odd width the right half gets the
// extra column: 5 splits into 2 and 3.
std::vector<std::uint8_t> Halves(Color left, Color right, int w, int h) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = x < w / 2 ? left : right;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    return px;
}

TEST(StreamingTextureTest, TheStreamingTextureShowsTheNewestPixelsAndUploadsOnlyChanges) {
    auto renderer = SdlRenderer::CreateOffscreen(320, 200);
    ASSERT_NE(renderer, nullptr);
    StreamingTexture texture;
    const Color red{220, 30, 30}, blue{30, 40, 220}, green{30, 200, 60};
    auto px = Halves(red, blue, 64, 48);
    // The last argument is the distance between rows in bytes, here exactly 64 pixels of 4 bytes.
    ASSERT_TRUE(texture.SetPixels(64, 48, px.data(), 64 * 4));
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame(Color::Black());
        renderer->DrawStreamingTexture(texture, RectF{0, 0, 320, 200});
        renderer->EndFrame();
    }
    PixelImage image = renderer->ReadPixels();
    // The picture is stretched 5 times in width, so the halves meet at x 160. Points at 40 and 280
    // are far enough away that smoothing cannot mix the colours.
    EXPECT_EQ(image.At(40, 100), red);
    EXPECT_EQ(image.At(280, 100), blue);
    EXPECT_EQ(texture.Uploads(), 1u); // three draws, one picture

    // A new picture with rows farther apart than their width (a padded buffer).
    auto padded = Halves(green, red, 64, 48);
    // Each row holds 256 bytes of pixels and 44 of padding. Reading it as packed would shift every
    // row by another 11 pixels and blur the halves.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(48) * 300, 0);
    for (int y = 0; y < 48; ++y) std::copy_n(&padded[static_cast<std::size_t>(y) * 256], 256, &rows[static_cast<std::size_t>(y) * 300]);
    ASSERT_TRUE(texture.SetPixels(64, 48, rows.data(), 300));
    renderer->BeginFrame(Color::Black());
    renderer->DrawStreamingTexture(texture, RectF{0, 0, 320, 200});
    renderer->EndFrame();
    image = renderer->ReadPixels();
    EXPECT_EQ(image.At(40, 100), green);
    EXPECT_EQ(image.At(280, 100), red);
    // The size is unchanged, yet new pixels must cost one more upload, and only one.
    EXPECT_EQ(texture.Uploads(), 2u);

    // Unusable buffers are refused and the last picture stays.
    EXPECT_FALSE(texture.SetPixels(64, 48, nullptr, 256));
    // A row of 64 pixels needs 256 bytes, so a distance of 100 would make rows overlap.
    EXPECT_FALSE(texture.SetPixels(64, 48, rows.data(), 100));
    EXPECT_FALSE(texture.SetPixels(0, 48, rows.data(), 300));
    // The call just refused asked for width 0; the old width shows that it changed nothing.
    EXPECT_EQ(texture.Width(), 64);
}

TEST(StreamingTextureTest, ATextureOutlivesItsRendererSafely) {
    StreamingTexture texture;
    auto px = Halves(Color::White(), Color::Black(), 8, 8);
    texture.SetPixels(8, 8, px.data(), 32);
    {
        // This renderer is destroyed at the end of the block, while the texture lives on with
        // whatever it kept for that renderer.
        auto renderer = SdlRenderer::CreateOffscreen(16, 16);
        renderer->BeginFrame(Color::Black());
        renderer->DrawStreamingTexture(texture, RectF{0, 0, 16, 16});
        renderer->EndFrame();
    }
    // A second renderer gets a texture of its own.
    auto renderer = SdlRenderer::CreateOffscreen(16, 16);
    renderer->BeginFrame(Color::Black());
    renderer->DrawStreamingTexture(texture, RectF{0, 0, 16, 16});
    renderer->EndFrame();
    EXPECT_EQ(renderer->ReadPixels().At(2, 8), Color::White());
    // The pixels were set once, so the second upload comes from the change of renderer alone.
    EXPECT_EQ(texture.Uploads(), 2u);
}

} // namespace
