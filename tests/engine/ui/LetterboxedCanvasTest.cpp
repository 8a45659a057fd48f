// A portrait window shows the landscape canvas in its 4:3 area: a button is
// drawn there and a click where it is drawn presses it; the bars show the bar
// colour and a click in them presses nothing, not even what fills the screen.
#include <memory>

#include "UiFixture.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Letterbox.h"
#include "engine/ui/Button.h"

using namespace engine;
using uitest::UiTest;

namespace {

const Color kClear{20, 30, 60, 255};
const Color kButton{250, 200, 40, 255};

class LetterboxedCanvas : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Screen::SetSafeArea({});
        Screen::SetSize(600, 1000);  // the screen: 600 × 450 from window row 275
        renderer = SdlRenderer::CreateOffscreen(600, 1000);
        ASSERT_NE(renderer, nullptr);
        Engine::SetRenderer(renderer.get());
        Engine::SetClearColor(kClear);

        GameObject& under = Box("Under", *canvas, {0, 0}, {1920, 1080});
        under.GetComponent<RectTransform>()->Stretch();
        under.GetComponent<Image>()->SetColor(Color::Clear());
        underSub = under.AddComponent<Button>().onClick.Subscribe([this] { ++underClicks; });

        // In the top-left corner of the reference space, as a back button would be.
        GameObject& button = Box("Button", *canvas, {60, 60}, {400, 200});
        button.GetComponent<Image>()->SetColor(kButton);
        buttonSub = button.AddComponent<Button>().onClick.Subscribe([this] { ++buttonClicks; });
        buttonRect = &*button.GetComponent<RectTransform>();
        Frames(1);
    }
    void TearDown() override {
        Engine::SetRenderer(nullptr);
        renderer.reset();
        Screen::SetSize(1920, 1080);
        UiTest::TearDown();
    }
    PixelImage Frame() {
        Engine::RequestRedraw();
        Frames(1);
        return renderer->ReadPixels();
    }

    std::unique_ptr<Renderer> renderer;
    Subscription underSub, buttonSub;
    RectTransform* buttonRect = nullptr;
    int underClicks = 0, buttonClicks = 0;
};

bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

} // namespace

TEST_F(LetterboxedCanvas, AClickWhereTheButtonIsDrawnPressesItAndAClickInABarPressesNothing) {
    const RectF onScreen = buttonRect->ScreenRect();
    ASSERT_EQ(Screen::height(), 450);
    // The canvas fits the 4:3 screen, not the tall window.
    EXPECT_LT(onScreen.Bottom(), 450.0f);
    const glm::vec2 drawn = Screen::ToWindow({onScreen.CenterX(), onScreen.CenterY()});
    ASSERT_GT(drawn.y, 275.0f);

    const PixelImage picture = Frame();
    ASSERT_EQ(picture.width, 600);
    ASSERT_EQ(picture.height, 1000);
    EXPECT_TRUE(Same(picture.At(static_cast<int>(drawn.x), static_cast<int>(drawn.y)), kButton));
    EXPECT_TRUE(Same(picture.At(300, 100), Letterbox::barColor())) << "top bar";
    EXPECT_TRUE(Same(picture.At(300, 950), Letterbox::barColor())) << "bottom bar";
    EXPECT_TRUE(Same(picture.At(590, 700), kClear)) << "the screen's own background";

    Click(drawn);
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(underClicks, 0);

    // Where the button would be if the screen began at the window's top: the bar.
    Click({onScreen.CenterX(), onScreen.CenterY()});
    Click({300, 990});
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(underClicks, 0) << "the full-screen layer ends at the bars too";

    Click({300, 700});
    EXPECT_EQ(underClicks, 1);
}
