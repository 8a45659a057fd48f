// In a portrait window the camera picture fills the letterboxed 4:3 screen,
// not the whole window: the board's overlay is projected onto that screen, so
// a picture drawn to the window's height would slide out from under it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Letterbox.h"
#include "engine/core/Screen.h"
#include "engine/vision/CameraBackdrop.h"

using namespace engine;
using namespace engine::vision;

namespace {

// A 4:3 picture: red above, green below.
std::shared_ptr<const CameraImage> TwoBands() {
    auto image = std::make_shared<CameraImage>();
    image->width = 64;
    image->height = 48;
    image->serial = 1;
    image->rgba.resize(static_cast<std::size_t>(64) * 48 * 4);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * 64 + x) * 4];
            p[0] = y < 24 ? 220 : 30;
            p[1] = y < 24 ? 30 : 200;
            p[2] = 30;
            p[3] = 255;
        }
    return image;
}

bool Near(Color got, int r, int g, int b) {
    return std::abs(got.r - r) < 12 && std::abs(got.g - g) < 12 && std::abs(got.b - b) < 12;
}

} // namespace

TEST(LetterboxedBackdrop, TheCameraPictureFillsTheDrawnAreaBetweenTheBars) {
    Engine::Reset();
    Screen::SetSize(600, 1000);  // the screen: 600 × 450 from window row 275
    auto renderer = SdlRenderer::CreateOffscreen(600, 1000);
    ASSERT_NE(renderer, nullptr);
    Engine::SetRenderer(renderer.get());
    GameObject::Create("CameraBackdrop").AddComponent<CameraBackdrop>().SetImage(TwoBands());
    Engine::RequestRedraw();
    Engine::Step(1.0f / 30.0f);
    const PixelImage picture = renderer->ReadPixels();
    Engine::SetRenderer(nullptr);
    Engine::Reset();
    Screen::SetSize(1280, 800);

    ASSERT_EQ(picture.height, 1000);
    const Color bar = Letterbox::barColor();
    EXPECT_TRUE(Near(picture.At(300, 200), bar.r, bar.g, bar.b)) << "top bar";
    EXPECT_TRUE(Near(picture.At(300, 400), 220, 30, 30)) << "upper half of the screen: the picture's upper half";
    EXPECT_TRUE(Near(picture.At(300, 650), 30, 200, 30)) << "lower half of the screen: the picture's lower half";
    EXPECT_TRUE(Near(picture.At(300, 800), bar.r, bar.g, bar.b)) << "bottom bar";
}
