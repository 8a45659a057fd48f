// Device adaptation: the quality level follows the frame rate measured in the
// main menu, and screens keep inside the safe area a setting or a test gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/QualityManager.h"
#include "shell/SafeAreaUtility.h"
#include "support/GameFixture.h"

using namespace gametest;
using engine::SceneManager;

namespace {

// Feeds the quality manager frames of a chosen length and reads back the level it picks, then lays
// out a panel on screens of two sizes with margins set. A quality test makes the manager first,
// loads a scene next and then steps frames, so the outcome rests on the given frame times and not
// on the machine's speed. The level is seen in two places, the engine and the stored preferences,
// and the stored one carries over an engine reset. After a reset the tests make a new manager
// instead of using the old reference.
class QualityTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterStandIns();
    }
    static void RegisterStandIns() {
        for (const char* scene : {SceneNames::MAINMENU, SceneNames::GAME})
            SceneManager::RegisterScene(scene, [] { engine::GameObject::Create("StandIn"); });
    }
    // The manager on an object that survives scene loads, as on the persistent object.
    QualityManager& Make() {
        // The builder has to return the object, so the component is handed out through this
        // pointer.
        QualityManager* made = nullptr;
        engine::Object::Instantiate([&](engine::GameObject* parent) -> engine::GameObject& {
            auto& o = engine::GameObject::Create("Quality", parent);
            engine::Object::DontDestroyOnLoad(o);
            made = &o.AddComponent<QualityManager>();
            return o;
        });
        return *made;
    }
    static void Load(const char* scene) {
        SceneManager::LoadScene(scene);
        Frames(1);
    }
    // Frames at a steady rate until the manager has evaluated one more measurement.
    static void Period(QualityManager& q, int fps) {
        // Waits for the counter to move instead of counting frames, so tests need not know how
        // long a measurement lasts. The limit of 200 frames, about 14 s at 14 fps, ends the loop
        // when nothing is measured; the caller's own checks then have to notice.
        const int before = q.measurements();
        for (int i = 0; i < 200 && q.measurements() == before; ++i) engine::Engine::Step(1.0f / static_cast<float>(fps));
    }
    // The default of -1 tells a level that was not stored from a stored level 0.
    static int Stored() { return engine::Preferences::Shared().GetInt(QualityManager::keyQualitySetting, -1); }
};

TEST_F(QualityTest, SlowMenuStepsDownEveryFiveMeasurementsFastOneStepsBackUp) {
    QualityManager& q = Make();
    EXPECT_EQ(Stored(), 4);  // first launch
    EXPECT_EQ(engine::Engine::QualityLevel(), 4);
    EXPECT_EQ(engine::Engine::TargetFrameRate(), 30);
    Load(SceneNames::MAINMENU);
    ASSERT_TRUE(q.checkFps());

    std::vector<int> levels;
    for (int i = 0; i < 25; ++i) {
        Period(q, 14);
        // True at i = 4, 9, 14, 19 and 24, so the level is noted after each fifth measurement.
        if (i % 5 == 4) levels.push_back(engine::Engine::QualityLevel());
    }
    EXPECT_LT(q.currentFps(), QualityManager::minFps);
    EXPECT_EQ(levels, (std::vector<int>{3, 2, 1, 0, 0}));  // and at 0 it stays
    EXPECT_EQ(Stored(), 0);

    // Four fast measurements must leave level 0 alone; the fifth, below, lifts it to 1.
    for (int i = 0; i < 4; ++i) Period(q, 30);
    EXPECT_EQ(engine::Engine::QualityLevel(), 0);
    Period(q, 30);
    EXPECT_GT(q.currentFps(), QualityManager::maxFps);
    EXPECT_EQ(engine::Engine::QualityLevel(), 1);
    EXPECT_EQ(Stored(), 1);

    // The next launch starts where this one ended.
    engine::Engine::Reset();
    // Sets a level other than the stored 1, so that the 1 expected below can only come from the
    // preferences.
    engine::Engine::SetQualityLevel(4);
    Make();
    EXPECT_EQ(engine::Engine::QualityLevel(), 1);
}

TEST_F(QualityTest, TheFifthMeasurementOutsideTheBandDecidesAndAnInBandOneResets) {
    struct Case {
        std::vector<int> fps;
        int level;  // from level 2
    };
    // Slow and fast measurements add to the same count, and the fifth one picks the direction:
    // three at 14 and two at 30 go up to 3, four at 30 and one at 14 go down to 1. In the second
    // case 22 lies inside the band and restarts the count, so the two after it are too few and
    // level 2 stays.
    const Case cases[] = {
        {{14, 14, 14, 30, 30}, 3},
        {{14, 14, 22, 14, 14}, 2},
        {{30, 30, 30, 30, 14}, 1},
        {{30, 30, 30, 30, 30}, 3},
    };
    for (const auto& c : cases) {
        engine::Engine::Reset();
        RegisterStandIns();
        // Has to be stored before the manager is made, as that is when it takes over the level.
        engine::Preferences::Shared().SetInt(QualityManager::keyQualitySetting, 2);
        QualityManager& q = Make();
        Load(SceneNames::MAINMENU);
        for (int fps : c.fps) Period(q, fps);
        EXPECT_EQ(engine::Engine::QualityLevel(), c.level) << ::testing::PrintToString(c.fps);
    }
}

TEST_F(QualityTest, OnlyTheMainMenuIsMeasured) {
    QualityManager& q = Make();
    Load(SceneNames::GAME);
    EXPECT_FALSE(q.checkFps());
    // Thirty seconds at 10 fps, slow enough to lower the level if this scene were measured.
    for (int i = 0; i < 300; ++i) engine::Engine::Step(1.0f / 10.0f);
    EXPECT_EQ(q.measurements(), 0);
    EXPECT_EQ(engine::Engine::QualityLevel(), 4);
}

TEST_F(QualityTest, ASleepWithTheMenuOpenIsNoSlowMeasurement) {
    QualityManager& q = Make();
    Load(SceneNames::MAINMENU);
    // One short of the five that lower the level, so a single wrongly counted slow measurement
    // below would show as level 3.
    for (int i = 0; i < 4; ++i) Period(q, 14);
    const int taken = q.measurements();
    // The computer sleeps for ten minutes: one frame sees it all.
    engine::Engine::Step(600.0f);
    // A third of a second of normal frames, too short to complete a new measurement, so the
    // counter must still stand at its old value.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(1.0f / 30.0f);
    EXPECT_EQ(q.measurements(), taken);
    EXPECT_EQ(engine::Engine::QualityLevel(), 4);
    // Nor is the time a minimised window spends in the background.
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Background;
    engine::Input::Push(e);
    engine::Engine::Step(1.0f / 30.0f);
    e.type = engine::InputEvent::Type::Foreground;
    engine::Input::Push(e);
    // The long frame comes with the return to the foreground, so its 0.9 s must not count as a
    // slow frame.
    engine::Engine::Step(0.9f);
    for (int i = 0; i < 5; ++i) engine::Engine::Step(1.0f / 30.0f);
    EXPECT_EQ(q.measurements(), taken);
    EXPECT_EQ(engine::Engine::QualityLevel(), 4);
}

class SafeAreaTest : public GameTest {
protected:
    void TearDown() override {
        // The environment and the screen's insets outlast a test, so both are cleared for the next
        // one.
        unsetenv(SafeAreaUtility::kInsetsEnvironment);
        engine::Screen::SetSafeAreaInsets(0, 0, 0, 0);
        GameTest::TearDown();
    }
};

TEST_F(SafeAreaTest, APanelKeepsInsideTheInsetsAndFollowsAResize) {
    engine::Screen::SetSize(1000, 500);
    setenv(SafeAreaUtility::kInsetsEnvironment, "100, 50, 0, 25", 1);
    ASSERT_TRUE(SafeAreaUtility::ApplyInsetsSetting());
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& node = engine::GameObject::Create("Safe", &canvas);
    node.AddComponent<engine::RectTransform>();
    auto& safe = node.AddComponent<SafeAreaUtility>();
    Frames(1);
    // The first two margins move the origin, and all four shrink the size: 1000 - 100 - 0 = 900
    // wide and 500 - 50 - 25 = 425 high.
    EXPECT_EQ(safe.previousSafeArea(), (engine::RectF{100, 50, 900, 425}));
    const auto rect = node.GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(rect.x, 100);
    EXPECT_FLOAT_EQ(rect.y, 50);
    EXPECT_FLOAT_EQ(rect.w, 900);
    EXPECT_FLOAT_EQ(rect.h, 425);
    EXPECT_FALSE(safe.Refresh());  // unchanged: no layout work
    engine::Screen::SetSize(1200, 600);
    Frames(1);
    // The margins are in pixels and do not scale with the screen: 1200 - 100 = 1100 and 600 - 75 =
    // 525.
    EXPECT_EQ(safe.previousSafeArea(), (engine::RectF{100, 50, 1100, 525}));

    // Too few values, no numbers, a negative margin and too many values: each is refused with one
    // log line, hence the four counted below.
    for (const char* bad : {"100,50", "a,b,c,d", "-5,0,0,0", "1,2,3,4,5"}) {
        setenv(SafeAreaUtility::kInsetsEnvironment, bad, 1);
        EXPECT_FALSE(SafeAreaUtility::ApplyInsetsSetting()) << bad;
    }
    EXPECT_EQ(LogLinesContaining("must be four pixel margins"), 4);
}

} // namespace
