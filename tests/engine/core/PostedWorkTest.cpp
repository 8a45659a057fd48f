// Work posted from other threads and the sleeping loop: each post that finds
// nothing waiting wakes the loop, whether the last posts ran in a frame or
// between frames, and work run between frames still gets its frame.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {
class PostedWorkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Engine::SetWaker([this] { ++wakeUps; });
        Engine::SetPostedWorkRunner([this] { ++runs; });
    }
    void TearDown() override {
        Engine::SetWaker(nullptr);
        Engine::Reset();
    }
    int wakeUps = 0;
    int runs = 0;
};
} // namespace

TEST_F(PostedWorkTest, APostAfterThePostedWorkRanWakesTheLoopAgain) {
    Engine::Step(1.0f / 30.0f);
    Engine::Step(1.0f / 30.0f); // nothing left over from the start
    EXPECT_FALSE(Engine::RunPostedWork());
    EXPECT_EQ(runs, 0);

    Engine::Wake();
    Engine::Wake(); // one wake-up until the work ran
    EXPECT_EQ(wakeUps, 1);
    EXPECT_TRUE(Engine::RunPostedWork());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Engine::RunPostedWork());
    // The work ran outside a frame: the frame that follows still runs.
    EXPECT_EQ(Engine::SecondsUntilWork(), 0.0);

    Engine::Wake(); // within the same frame's wait
    EXPECT_EQ(wakeUps, 2);
    Engine::Step(1.0f / 30.0f); // the frame's update takes it instead
    EXPECT_FALSE(Engine::RunPostedWork());
    Engine::Wake();
    EXPECT_EQ(wakeUps, 3);
}
