/*
 * Steps the headless platform by hand at 30 frames a second and checks what a component sees
 * around a stay in the background. Pushed input events take effect in the next stepped frame, so
 * each push is followed by one step. The component notes its updates and the time of each pause
 * message.
 */
#include <gtest/gtest.h>

#include "engine/backend/null/NullPlatform.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {
class HeadlessBackendTest : public EngineTest {};

struct PauseWatch : Component {
    int updates = 0;
    std::vector<std::pair<bool, float>> pauses;  // (paused, real time when told)
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.emplace_back(paused, Time::realtimeSinceStartup()); }
};

void Push(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    Input::Push(e);
}
} // namespace

TEST_F(HeadlessBackendTest, InTheBackgroundTimePassesButNoFrameRuns) {
    NullPlatform platform;
    auto& watch = GameObject::Create("W").AddComponent<PauseWatch>();
    platform.StepFrames(30);
    EXPECT_EQ(watch.updates, 30);
    Push(InputEvent::Type::Background);
    platform.StepFrames(1);
    const int updatesWhenLeaving = watch.updates;
    EXPECT_EQ(platform.AdvanceSeconds(700), 700 * 30);
    EXPECT_EQ(watch.updates, updatesWhenLeaving);
    // Thirty frames and the one that handled the background event make 31/30 seconds.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 31.0f / 30.0f, 1e-4) << "no frame has seen the gap yet";

    Push(InputEvent::Type::Foreground);
    platform.StepFrames(1);
    EXPECT_EQ(watch.updates, updatesWhenLeaving + 1);
    ASSERT_EQ(watch.pauses.size(), 2u);
    EXPECT_TRUE(watch.pauses[0].first);
    EXPECT_FALSE(watch.pauses[1].first);
    // The return is told one frame after the 700 seconds away, hence the extra 1/30.
    EXPECT_NEAR(watch.pauses[1].second - watch.pauses[0].second, 700.0f + 1.0f / 30.0f, 1e-2)
        << "coming back, the game sees the whole time it was away";
    EXPECT_LE(Time::deltaTime(), Time::kMaximumDeltaTime) << "scaled time does not jump";
}
