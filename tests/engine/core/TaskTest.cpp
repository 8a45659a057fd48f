/*
 * Runs coroutines as tasks owned by a component and checks when they resume, stop and are freed.
 * StartTask runs a task up to its first wait; from there Frames drives it, and the wait it is in
 * decides when it goes on. Tasks leave their traces in the journal, in counters or in a flag set
 * when the coroutine frame is destroyed. Those are locals or fixture members held by reference, so
 * a task must be finished or stopped before they go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Drawable.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace enginetest;

namespace {
class TaskTest : public EngineTest {};

// A component to host tasks; it does nothing by itself.
class Host : public Component {};

// Marks when the coroutine frame that holds it is freed.
struct FrameGuard {
    bool* freed;
    // Writes through the pointer when the coroutine frame goes, so the flag must outlive the task.
    ~FrameGuard() { *freed = true; }
};

// The tag is taken by value so that the coroutine frame owns it across the wait; a reference to
// the caller's temporary would dangle. The frame number in the note shows when the wait ended.
Task WaitThenNote(Journal& j, std::string tag, float seconds, bool realtime) {
    if (realtime)
        co_await WaitForSecondsRealtime{seconds};
    else
        co_await WaitForSeconds{seconds};
    j.push_back(tag + "@" + std::to_string(Time::frameCount()));
}

// Never returns, so its frame is freed only when the task is stopped from outside. The tick comes
// after the wait, so starting the task counts nothing and each later resume adds one.
Task Forever(int& ticks, bool& freed) {
    FrameGuard guard{&freed};
    for (;;) {
        co_await NextFrame{};
        ++ticks;
    }
}
} // namespace

TEST_F(TaskTest, TimeScaleZeroStopsScaledWaitsButNotRealtimeOnes) {
    auto& host = GameObject::Create("H").AddComponent<Host>();
    Time::SetTimeScale(0.0f);
    host.StartTask(WaitThenNote(j, "scaled", 0.5f, false));
    host.StartTask(WaitThenNote(j, "real", 0.5f, true));
    Frames(30);
    ASSERT_EQ(j.size(), 1u);
    // A frame lasts 1/30 second, so 0.5 seconds take 15 frames.
    EXPECT_EQ(j[0], "real@15");
    EXPECT_FLOAT_EQ(Time::time(), 0.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Frames(15);
    ASSERT_EQ(j.size(), 2u);
    // The scaled wait made no progress in the 30 frames at scale zero. It then needs its full 15,
    // which ends it at frame 45.
    EXPECT_EQ(j[1], "scaled@45");
}

TEST_F(TaskTest, TaskRunsAtOnceAndTimedWaitsNeverFinishInTheirOwnFrame) {
    auto& host = GameObject::Create("H").AddComponent<Host>();
    // The journal is a parameter, not a capture. Captures live in the lambda object, which is
    // destroyed at the end of this statement, while the coroutine goes on and keeps its parameters
    // in its own frame.
    host.StartTask([](Journal& jj) -> Task {
        jj.push_back("begin");
        co_await WaitForSeconds{0.0f};
        jj.push_back("after zero wait @" + std::to_string(Time::frameCount()));
        // A condition that already holds does not cost a frame, unlike the timed wait of zero
        // seconds above.
        co_await WaitUntil{[] { return true; }};
        jj.push_back("until passes at once");
    }(j));
    EXPECT_EQ(j, (Journal{"begin"}));
    Frames(1);
    EXPECT_EQ(j, (Journal{"begin", "after zero wait @1", "until passes at once"}));
}

TEST_F(TaskTest, EndOfFrameRunsAfterDrawing) {
    struct Probe : Component, Drawable {
        Journal* j = nullptr;
        int DrawOrder() const override { return 0; }
        void Draw(Renderer&) override { j->push_back("draw"); }
        void LateUpdate() override { j->push_back("late"); }
    };
    auto renderer = SdlRenderer::CreateOffscreen(32, 32);
    ASSERT_NE(renderer, nullptr);
    Engine::SetRenderer(renderer.get());

    auto& probe = GameObject::Create("P").AddComponent<Probe>();
    probe.j = &j;
    Engine::Register(&probe);
    probe.StartTask([](Journal& jj) -> Task {
        co_await EndOfFrame{};
        jj.push_back("eof");
        co_await EndOfFrame{};  // from the end-of-frame phase: the end of the next frame
        jj.push_back("eof2");
    }(j));
    Frames(1);
    EXPECT_EQ(j, (Journal{"late", "draw", "eof"}));
    // Drawing happens only when something has changed, so the second frame needs this request to
    // get its "draw" entry.
    Engine::RequestRedraw();
    Frames(1);
    EXPECT_EQ(j, (Journal{"late", "draw", "eof", "late", "draw", "eof2"}));
    Frames(1);
    EXPECT_EQ(j.back(), "late") << "nothing changed: no redraw";
    // The engine was given a plain pointer, so it must let go before the local renderer is
    // destroyed.
    Engine::SetRenderer(nullptr);
}

TEST_F(TaskTest, StoppedTaskNeverResumesAndItsFrameIsFreed) {
    auto& host = GameObject::Create("H").AddComponent<Host>();
    int ticks = 0;
    bool freed = false;
    TaskHandle h = host.StartTask(Forever(ticks, freed));
    EXPECT_TRUE(h.IsRunning());
    Frames(3);
    EXPECT_EQ(ticks, 3);
    host.StopTask(h);
    EXPECT_FALSE(h.IsRunning());
    // Stopping frees the coroutine frame within the call, without waiting for another frame.
    EXPECT_TRUE(freed);
    Frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TaskTest, TasksStopWhenTheirObjectIsDeactivatedOrDestroyedButNotWhenDisabled) {
    struct Case {
        const char* what;
        void (*act)(GameObject&, Host&);
        bool keepsRunning;
        int ticks;  // a destroyed object lives, and ticks, until the end of its frame
    };
    // Each task ticks once before the action and could tick twice after it. Disabling the
    // component changes nothing, giving 1 + 2 = 3; deactivation stops the task at once, leaving 1;
    // destruction takes effect at the end of the next frame, giving 1 + 1 = 2.
    const Case cases[] = {
        {"component disabled", [](GameObject&, Host& h) { h.SetEnabled(false); }, true, 3},
        {"object deactivated", [](GameObject& g, Host&) { g.SetActive(false); }, false, 1},
        {"parent deactivated", [](GameObject& g, Host&) { g.parent()->SetActive(false); }, false, 1},
        {"object destroyed", [](GameObject& g, Host&) { Object::Destroy(g); }, false, 2},
        {"component destroyed", [](GameObject&, Host& h) { Object::Destroy(h); }, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Reset();
        auto& parent = GameObject::Create("Parent");
        auto& go = GameObject::Create("Go", &parent);
        auto& host = go.AddComponent<Host>();
        int ticks = 0;
        bool freed = false;
        TaskHandle h = host.StartTask(Forever(ticks, freed));
        Frames(1);
        c.act(go, host);
        Frames(2);
        EXPECT_EQ(h.IsRunning(), c.keepsRunning);
        EXPECT_EQ(freed, !c.keepsRunning);
        EXPECT_EQ(ticks, c.ticks);
        Engine::Reset();  // a task still running must go while `ticks` and `freed` exist
    }
    // An inactive object starts nothing.
    auto& off = GameObject::Create("Off");
    auto& host = off.AddComponent<Host>();
    off.SetActive(false);
    int ticks = 0;
    bool freed = false;
    // The start is refused, not postponed: activating the object afterwards does not bring the
    // task to life.
    EXPECT_FALSE(host.StartTask(Forever(ticks, freed)).IsRunning());
    off.SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TaskTest, TaskThatDeactivatesItsOwnObjectEndsThere) {
    auto& go = GameObject::Create("Go");
    auto& host = go.AddComponent<Host>();
    int after = 0;
    TaskHandle h = host.StartTask([](GameObject& g, int& a) -> Task {
        co_await NextFrame{};
        g.SetActive(false);  // stops this very task while it runs
        ++a;                 // the rest of this step still runs, no further step does
        co_await NextFrame{};
        ++a;
    }(go, after));
    Frames(3);
    // The task stopped itself during the first frame. Its coroutine frame has to last until the
    // running step reaches the next wait, so the first increment counts and the second does not.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(after, 1);
}

TEST_F(TaskTest, NestedTasksAndPollablesResumeTheirAwaiter) {
    struct Request {
        bool done = false;
        bool IsDone() const { return done; }
    };

    Request request;
    auto& host = GameObject::Create("H").AddComponent<Host>();
    auto child = [](Journal& jj) -> Task {
        jj.push_back("child start");
        co_await NextFrame{};
        jj.push_back("child end");
    };
    // The child's maker is passed by value, so it lives in this coroutine's frame and stays valid
    // while the child is awaited.
    TaskHandle h = host.StartTask([](Journal& jj, Request& req, auto makeChild) -> Task {
        co_await makeChild(jj);
        jj.push_back("parent after child");
        // Request is no task; having IsDone() is enough to be awaited. It is held by reference, so
        // the flag set later by the test is the one being polled.
        co_await req;
        jj.push_back("request done");
    }(j, request, child));
    EXPECT_EQ(j, (Journal{"child start"}));
    Frames(1);
    // The parent goes on in the same frame in which its child ends, not one frame later.
    EXPECT_EQ(j, (Journal{"child start", "child end", "parent after child"}));
    Frames(3);
    EXPECT_EQ(j.size(), 3u);
    request.done = true;
    Frames(1);
    EXPECT_EQ(j.back(), "request done");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(TaskTest, ThrowingTaskIsLoggedAndEnds) {
    Log::StartCapture();
    auto& host = GameObject::Create("H").AddComponent<Host>();
    TaskHandle h = host.StartTask([]() -> Task {
        // Waiting first makes the exception come out of a resume inside a frame and not out of
        // StartTask.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::CapturedContains("boom"));
    Log::StopCapture();
    Log::ClearCaptured();
}

TEST_F(TaskTest, FailureInsideANestedTaskEndsTheTasksWaitingOnIt) {
    Log::StartCapture();
    auto& host = GameObject::Create("H").AddComponent<Host>();
    auto inner = [](Journal& jj) -> Task {
        co_await NextFrame{};
        jj.push_back("inner");
        // Thrown two levels down: the failure must end the middle and outer tasks as well, so
        // neither of their "went on" notes may appear.
        throw std::runtime_error("inner broke");
    };
    auto middle = [](Journal& jj, auto makeInner) -> Task {
        co_await makeInner(jj);
        jj.push_back("middle went on");
    };
    TaskHandle h = host.StartTask([](Journal& jj, auto makeMiddle, auto makeInner) -> Task {
        co_await makeMiddle(jj, makeInner);
        jj.push_back("outer went on");
    }(j, middle, inner));
    Frames(3);
    EXPECT_EQ(j, (Journal{"inner"})) << "no awaiting task carries on as if the step had succeeded";
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Log::CapturedContains("inner broke"));
    Log::StopCapture();
    Log::ClearCaptured();
}
