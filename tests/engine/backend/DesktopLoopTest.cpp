#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"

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
TEST_F(DesktopLoopTest, AStillWindowRunsNoFramesUntilSomethingChanges) {
    platform.RunFor(0.2); // first picture, and again when the window shows
    const auto& stats = platform.GetStats();
    const auto drawn = stats.framesDrawn, frames = stats.frames;
    const int updates = counter->updates;
    ASSERT_GE(drawn, 1u);

    platform.RunFor(0.5);
    EXPECT_EQ(stats.framesDrawn, drawn);  // nothing changed: nothing drawn
    EXPECT_LE(stats.frames - frames, 1u); // and no update pass either
    EXPECT_LE(counter->updates - updates, 1);
    EXPECT_GT(stats.stillSeconds, 0.3);

    Engine::RequestRedraw();
    platform.RunFor(0.2);
    EXPECT_EQ(stats.framesDrawn, drawn + 1);
}

namespace {
// Something on screen moves in every frame.
class Mover : public Component {
public:
    void Update() override { Engine::RequestRedraw(); }
};
engine::Task SetAfter(bool& flag, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    flag = true;
}
class TaskOwner : public Component {};
} // namespace

TEST_F(DesktopLoopTest, FramesRunAtTheTargetRateWhileSomethingMoves) {
    GameObject::Create("Mover").AddComponent<Mover>();
    Engine::SetTargetFrameRate(10);
    platform.RunFor(0.1);
    const auto before = platform.GetStats().frames;
    platform.RunFor(0.5);
    const auto ran = platform.GetStats().frames - before;
    EXPECT_GE(ran, 2u);
    EXPECT_LE(ran, 0.5 * 10 + 2);
}

TEST_F(DesktopLoopTest, ASleepingLoopWakesForATimedTaskAndForWorkPostedFromAnotherThread) {
    bool due = false;
    GameObject::Create("Owner").AddComponent<TaskOwner>().StartTask(SetAfter(due, 0.3f));
    platform.RunFor(0.6);
    EXPECT_TRUE(due); // the sleep ended at the task's time
    EXPECT_LE(platform.GetStats().frames, 12u) << "frames ran while only waiting";

    platform.RunFor(0.3); // still again
    const int updates = counter->updates;
    std::thread poster([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Engine::Wake();
    });
    // Without the wake-up the loop would sleep past the end of this run (no frame at all).
    platform.RunFor(1.0);
    poster.join();
    EXPECT_GT(counter->updates, updates);
}

// Frames come twice a second here: each post (the second arrives after the
// first ran) runs as it comes, and the scene load it asks for does not wait
// for the next frame's time.
TEST_F(DesktopLoopTest, PostedWorkRunsAsItArrivesAndASceneLoadItAsksForComesAtOnce) {
    GameObject::Create("Mover").AddComponent<Mover>();
    SceneManager::RegisterScene("Next", [] { GameObject::Create("NextScene"); });
    Engine::SetTargetFrameRate(2);
    std::atomic<int> posts{0};
    std::vector<std::uint64_t> ranAtFrame;
    Engine::SetPostedWorkRunner([&] {
        while (static_cast<int>(ranAtFrame.size()) < posts.load()) ranAtFrame.push_back(platform.GetStats().frames);
        if (ranAtFrame.size() == 2) SceneManager::LoadScene("Next");
    });
    std::thread poster([&] {
        for (int i = 0; i < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            posts.fetch_add(1);
            Engine::Wake();
        }
    });
    platform.RunFor(0.45);  // one frame at the start; the next is due half a second later
    poster.join();
    ASSERT_EQ(ranAtFrame.size(), 2u);
    EXPECT_EQ(ranAtFrame[0], ranAtFrame[1]);  // no frame between the two posts
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Next");
    EXPECT_EQ(platform.GetStats().frames, ranAtFrame[1] + 1);  // the load's frame, ahead of the cap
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

TEST_F(DesktopLoopTest, AHeldKeyKeepsFramesComingUntilItIsReleased) {
    platform.RunFor(0.3); // start-up frames, then still
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    platform.HandleEvent(key);
    const int before = counter->updates;
    platform.RunFor(0.4); // no further events: what reads the held key still runs
    EXPECT_GE(counter->updates - before, 4);

    key.type = SDL_KEYUP;
    platform.HandleEvent(key);
    platform.RunFor(0.2);
    const int released = counter->updates;
    platform.RunFor(0.4);
    EXPECT_LE(counter->updates - released, 1);
}
