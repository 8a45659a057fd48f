/*
 * Tests the dispatcher inside a running engine: actions posted from any thread are run by a
 * "MainThreadExecuter" object when Engine::Step plays a frame. initDispatcher creates that object,
 * but only while the application is playing, and instance() gives null when no active one exists.
 * Posting does not depend on it, as actions wait for the next executer. The engine's state is
 * global, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "core/MainThreadDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"

namespace {
class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Without this initDispatcher creates nothing, as one of the tests below shows.
        engine::Application::SetPlaying(true);
    }
    void TearDown() override {
        engine::Engine::Step(0.03f);  // drain what a test left pending
        engine::Engine::Reset();
    }
    // Counts by name among the root objects, because instance() returns one pointer and would not
    // reveal a second executer.
    static int ExecuterCount() {
        int n = 0;
        for (auto* root : engine::GameObject::Roots()) n += root->name() == "MainThreadExecuter" ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(Dispatcher, OneExecuterThatSurvivesSceneLoads) {
    // The scene builds nothing, so an executer found after the load has survived it and was not
    // made by the scene.
    engine::SceneManager::RegisterScene("Leeg", [] {});
    MainThreadDispatcher::initDispatcher();
    MainThreadDispatcher* first = MainThreadDispatcher::instance();
    ASSERT_NE(first, nullptr);
    MainThreadDispatcher::initDispatcher();
    EXPECT_EQ(MainThreadDispatcher::instance(), first);
    EXPECT_EQ(ExecuterCount(), 1);

    engine::SceneManager::LoadScene("Leeg");
    engine::Engine::Step(0.03f);
    EXPECT_EQ(MainThreadDispatcher::instance(), first);
    int ran = 0;
    // A pointer that is still the same does not prove that the object still gets its updates; an
    // action that runs does.
    MainThreadDispatcher::executeInUpdate([&] { ++ran; });
    engine::Engine::Step(0.03f);
    EXPECT_EQ(ran, 1);
}

TEST_F(Dispatcher, NothingIsCreatedOutsideAPlayingGame) {
    engine::Application::SetPlaying(false);
    MainThreadDispatcher::initDispatcher();
    EXPECT_EQ(MainThreadDispatcher::instance(), nullptr);
    EXPECT_EQ(ExecuterCount(), 0);
}

TEST_F(Dispatcher, PostsWaitWhileNoDispatcherLivesAndAFreshOneRunsThem) {
    MainThreadDispatcher::initDispatcher();
    auto* first = MainThreadDispatcher::instance();
    // Switching the object off is enough to make instance() null, without destroying it.
    first->gameObject().SetActive(false);
    EXPECT_EQ(MainThreadDispatcher::instance(), nullptr);

    std::vector<int> ran;
    std::thread worker([&] { MainThreadDispatcher::executeInUpdate([&] { ran.push_back(1); }); });
    // Joined before the frame, so the action is certainly posted by then and the empty list below
    // is not a matter of timing.
    worker.join();
    engine::Engine::Step(0.03f);
    EXPECT_TRUE(ran.empty());

    MainThreadDispatcher::initDispatcher();
    ASSERT_NE(MainThreadDispatcher::instance(), nullptr);
    EXPECT_NE(MainThreadDispatcher::instance(), first);
    engine::Engine::Step(0.03f);
    EXPECT_EQ(ran, (std::vector<int>{1}));
}

// A failing action is caught by the frame, not the program: the rest of its
// batch is dropped and the next frame carries on.
TEST_F(Dispatcher, FailingActionEndsOnlyItsBatch) {
    MainThreadDispatcher::initDispatcher();
    engine::Log::ClearCaptured();
    engine::Log::StartCapture();
    std::vector<int> ran;
    MainThreadDispatcher::executeInUpdate([&] { ran.push_back(1); });
    // Posts 4 and then throws. 4 belongs to the next batch and survives; 3 was already in this one
    // and is lost. The list therefore goes from {1} to {1, 4}.
    MainThreadDispatcher::executeInUpdate([&] {
        MainThreadDispatcher::executeInUpdate([&] { ran.push_back(4); });
        throw std::runtime_error("kapot");
    });
    MainThreadDispatcher::executeInUpdate([&] { ran.push_back(3); });
    engine::Engine::Step(0.03f);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(engine::Log::CapturedContains("kapot"));
    engine::Engine::Step(0.03f);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    engine::Log::StopCapture();
    // An empty function is refused at the call itself, where the caller can still be found, and
    // not later in a frame.
    EXPECT_THROW(MainThreadDispatcher::executeInUpdate({}), std::invalid_argument);
}
