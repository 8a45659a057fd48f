// The window comes back as the family left it: its size, or full screen, is
// kept as a preference when the program ends and used on the next start,
// unless the command line asks for something else.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"

using namespace engine;

namespace {

class WindowMemory : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        dir = std::filesystem::temp_directory_path() / ("verapolo-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Preferences::ResetShared(dir / "preferences.json");
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        Preferences::ResetShared(dir / "other.json");
        std::filesystem::remove_all(dir);
    }
    // Opens a window, lets `use` change it, and ends the run as closing the window does.
    std::unique_ptr<SdlPlatform> Run(SdlPlatform::Options options, void (*use)(SdlPlatform&) = nullptr) {
        options.audio = false;
        auto platform = std::make_unique<SdlPlatform>();
        if (!platform->Open(options)) return nullptr;
        if (use) use(*platform);
        Engine::Quit();
        platform->Run();
        Engine::Reset();
        return platform;
    }
    static std::pair<int, int> Size(const SdlPlatform& p) {
        int w = 0, h = 0;
        SDL_GetWindowSize(p.Window(), &w, &h);
        return {w, h};
    }
    std::filesystem::path dir;
};

TEST_F(WindowMemory, SizeAndFullScreenComeBackUnlessAskedOtherwise) {
    SdlPlatform::Options first;
    first.width = 900;
    first.height = 560;
    first.sizeGiven = true;
    auto p = Run(first, [](SdlPlatform& w) { SDL_SetWindowSize(w.Window(), 960, 600); });
    if (!p) GTEST_SKIP() << "no SDL video driver for a window";
    p.reset();
    EXPECT_EQ(Preferences::Shared().GetInt(SdlPlatform::kWidthKey), 960);
    EXPECT_EQ(Preferences::Shared().GetInt(SdlPlatform::kHeightKey), 600);

    // Started without a size: the remembered one.
    p = Run({});
    ASSERT_TRUE(p);
    EXPECT_EQ(Size(*p), std::make_pair(960, 600));
    EXPECT_FALSE(p->IsFullscreen());
    p.reset();

    // Full screen (F11) is remembered too, and the window size from before it is kept.
    p = Run({}, [](SdlPlatform& w) { w.SetFullscreen(true); });
    ASSERT_TRUE(p);
    p.reset();
    EXPECT_EQ(Preferences::Shared().GetInt(SdlPlatform::kFullscreenKey), 1);
    EXPECT_EQ(Preferences::Shared().GetInt(SdlPlatform::kWidthKey), 960);
    p = Run({});
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->IsFullscreen());
    p.reset();

    // --windowed and --size win over what was remembered.
    SdlPlatform::Options asked;
    asked.fullscreen = false;
    asked.width = 1000;
    asked.height = 640;
    asked.sizeGiven = true;
    p = Run(asked, [](SdlPlatform& w) {
        EXPECT_FALSE(w.IsFullscreen());
        EXPECT_EQ(Size(w), std::make_pair(1000, 640));
    });
    ASSERT_TRUE(p);
}

} // namespace
