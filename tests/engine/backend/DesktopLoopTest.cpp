#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
class UpdateCounter : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

class DesktopLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A window without a display; an explicit choice in the environment still wins.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Engine::Reset();
        SdlPlatform::Options options;
        options.width = 320;
        options.height = 200;
        options.audio = false;
        if (!platform.Open(options)) GTEST_SKIP() << "no SDL video driver for a window";
        counter = &GameObject::Create("Counter").AddComponent<UpdateCounter>();
    }
    void TearDown() override { Engine::Reset(); }
    SdlPlatform platform;
    UpdateCounter* counter = nullptr;
};
} // namespace

// Upper bounds only: they check the cap, not the machine's speed.
TEST_F(DesktopLoopTest, AStillWindowKeepsUpdatingAtTheCapButDrawsOnlyAfterAChange) {
    platform.RunFor(0.2); // first picture, and again when the window shows
    const auto& stats = platform.GetStats();
    const auto drawn = stats.framesDrawn, frames = stats.frames;
    const int updates = counter->updates;
    ASSERT_GE(drawn, 1u);

    platform.RunFor(0.5);
    EXPECT_EQ(stats.framesDrawn, drawn);         // nothing changed: nothing drawn
    EXPECT_GE(counter->updates - updates, 2);    // but Update still runs (posted work, counters)
    EXPECT_LE(stats.frames - frames, 0.5 * 30 + 2); // at most the target frame rate

    Engine::RequestRedraw();
    platform.RunFor(0.2);
    EXPECT_EQ(stats.framesDrawn, drawn + 1);

    Engine::SetTargetFrameRate(10);
    const auto before = platform.GetStats().frames;
    platform.RunFor(0.5);
    EXPECT_LE(platform.GetStats().frames - before, 0.5 * 10 + 2);
}

TEST_F(DesktopLoopTest, AMinimisedWindowRunsNoFramesUntilItIsRestored) {
    platform.RunFor(0.1);
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    platform.RunFor(0.1); // the frame that takes the window to the background
    ASSERT_TRUE(Engine::IsPaused());
    const int before = counter->updates;
    platform.RunFor(0.4);
    EXPECT_EQ(counter->updates, before);

    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    platform.RunFor(0.3);
    EXPECT_FALSE(Engine::IsPaused());
    EXPECT_GT(counter->updates, before);
}
