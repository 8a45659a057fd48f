/*
 * Runs the frame loop and keeps the state it needs between frames. Step drives input, scene load,
 * updates, tasks, drawing and destroys in a fixed order, and notes whether the frame did anything;
 * SecondsUntilWork reads that note to tell the loop how long it may sleep. Main-thread state sits
 * in one unlocked struct, while the wake-up flags and the waker sit in another that other threads
 * may touch. Wake sets those flags from any thread, and Step or RunPostedWork clears them on the
 * main thread.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Neither pointer owns anything: the entry has to go before the drawable does, which the Drawable
// destructor ensures through Unregister.
struct Registered {
    Drawable* drawable;
    const Component* owner;  // null when the drawable is not a component
};
struct EngineState {
    RenderTarget* renderer = nullptr;
    Color clear{0, 0, 0, 255};
    bool redraw = true;
    bool quitting = false;
    bool paused = false;
    int frameRate = Engine::kDefaultFrameRate;
    int quality = 4;
    std::vector<Registered> drawables;
    Event<bool> pause;
    bool frameRequested = false;
    // Starts true so that SecondsUntilWork answers 0 before the first Step has run.
    bool lastFrameBusy = true;
    std::uint64_t drawnFrames = 0;
    std::function<void()> postedWorkRunner;
};
// Touched from other threads: kept apart from the main-thread state.
struct Waking {
    // Stays set until the next Step, even when RunPostedWork has already cleared posted, so a
    // frame still follows work that ran between frames.
    std::atomic<bool> woken{false};
    // Posted since the runner last ran or the last frame began: a post that
    // finds it clear wakes the loop again, even within one frame's wait.
    std::atomic<bool> posted{false};
    // Guards the waker alone; the two flags are atomics and need no lock.
    std::mutex mutex;
    std::function<void()> waker;
};
Waking& W() {
    static Waking* waking = new Waking; // posts may come while the program ends
    return *waking;
}
EngineState& S() {
    static EngineState state;
    return state;
}

void Render() {
    auto& s = S();
    if (!s.renderer) return;
    if (!s.redraw) {
        s.renderer->Undrawn();
        return;
    }
    // Requests made while drawing (animations) ask for the next frame.
    s.redraw = false;
    // A copy, because Draw may register or unregister drawables, which would invalidate a loop
    // over the shared list.
    std::vector<Registered> list = s.drawables;
    // The stable sort keeps registration order among equal orders: A, B, C registered with orders
    // 0, -1, 0 are drawn as B, A, C.
    std::stable_sort(list.begin(), list.end(), [](const Registered& a, const Registered& b) {
        return a.drawable->DrawOrder() < b.drawable->DrawOrder();
    });
    s.renderer->BeginFrame(s.clear);
    for (const auto& r : list) {
        if (r.owner && !r.owner->isActiveAndEnabled()) continue;
        try {
            r.drawable->Draw(s.renderer->Drawing());
        } catch (const std::exception& e) {
            // One broken drawable must not blank the rest of the frame.
            Log::Error("CATCH : Engine - Render : " + std::string(e.what()));
        }
    }
    s.renderer->EndFrame();
    ++s.drawnFrames;
}
} // namespace

void Engine::Step(float realDeltaSeconds) { Step(realDeltaSeconds, 0.0); }

void Engine::Step(float realDeltaSeconds, double idleSeconds) {
    World& world = World::Get();
    auto& s = S();
    // Whether this frame does anything: a frame that did runs one more after it.
    const bool woken = W().woken.exchange(false);
    // The frame's update runs what was posted so far; a later post wakes the loop afresh.
    W().posted.store(false);
    // Sampled before the phases below consume the input, the load and the starts. The exchange
    // stands first in the chain so that the frame request is cleared even when another condition
    // already holds.
    bool busy = std::exchange(s.frameRequested, false) || woken || Input::HasPending() ||
                SceneManager::IsLoadPending() || world.HasPendingStarts();
    const std::uint64_t resumes = TaskScheduler::Get().Resumes();
    const std::uint64_t drawn = s.drawnFrames;
    Time::BeginFrame(realDeltaSeconds, idleSeconds);
    Input::BeginFrame();
    SceneManager::ApplyPendingLoad();
    world.RunStarts();
    world.RunUpdates();
    TaskScheduler::Get().RunDue();
    world.RunLateUpdates();
    Render();
    TaskScheduler::Get().RunEndOfFrame();
    world.RunDestroys();
    // The counters taken before the phases reveal drawing and resumed tasks that nothing announced
    // in advance.
    busy = busy || s.drawnFrames != drawn || TaskScheduler::Get().Resumes() != resumes;
    s.lastFrameBusy = busy;
}

std::optional<double> Engine::SecondsUntilWork() {
    auto& s = S();
    // A redraw counts only with a renderer: without one Render returns before clearing the flag,
    // and a loop with nothing to draw would never come to rest.
    if (s.lastFrameBusy || s.frameRequested || (s.renderer && s.redraw) || W().woken.load() || Input::HasPending() ||
        Input::AnyHeld() ||
        SceneManager::IsLoadPending() || World::Get().HasPendingStarts())
        return 0.0;
    return TaskScheduler::Get().SecondsUntilDue();
}

void Engine::RequestFrame() { S().frameRequested = true; }

std::uint64_t Engine::DrawnFrames() { return S().drawnFrames; }

void Engine::Wake() {
    auto& w = W();
    // Set before the test of posted, so that a post which returns early there still makes
    // SecondsUntilWork answer 0.
    w.woken.store(true);
    // One wake-up until the posted work runs is enough, however many posts arrive.
    if (w.posted.exchange(true)) return;
    // The waker runs under the lock and so must not call SetWaker, which takes the same mutex. In
    // return, once SetWaker has come back, the previous waker is no longer running.
    std::lock_guard lock(w.mutex);
    if (w.waker) w.waker();
}

void Engine::SetPostedWorkRunner(std::function<void()> runner) { S().postedWorkRunner = std::move(runner); }

bool Engine::RunPostedWork() {
    auto& s = S();
    // Without a runner the posted flag is left as it is. With one it is cleared before the run, so
    // a post made by the running work sets it again and calls the waker afresh.
    if (!s.postedWorkRunner || !W().posted.exchange(false)) return false;
    try {
        s.postedWorkRunner();
    } catch (const std::exception& e) {
        // As in a frame's update: the failing action is logged, the loop goes on.
        Log::Error("CATCH : Engine - RunPostedWork : " + std::string(e.what()));
    } catch (...) {
        Log::Error("CATCH : Engine - RunPostedWork : unknown error");
    }
    return true;
}

bool Engine::WantsFrameAtOnce() { return SceneManager::IsLoadPending(); }

void Engine::SetWaker(std::function<void()> waker) {
    auto& w = W();
    std::lock_guard lock(w.mutex);
    w.waker = std::move(waker);
}

void Engine::SetRenderer(RenderTarget* renderer) {
    S().renderer = renderer;
    S().redraw = true;
}
// Null as long as no target is set, so callers have to check.
Renderer* Engine::GetRenderer() { return S().renderer ? &S().renderer->Drawing() : nullptr; }
void Engine::SetClearColor(Color color) {
    S().clear = color;
    S().redraw = true;
}
void Engine::RequestRedraw() { S().redraw = true; }
bool Engine::NeedsRedraw() { return S().redraw; }

void Engine::Register(Drawable* drawable) {
    if (!drawable) return;
    auto& list = S().drawables;
    for (const auto& r : list)
        if (r.drawable == drawable) return;
    // The cast is done once here, while the object is whole, so that Render needs no cast per
    // frame. Unregister compares addresses only, since it also runs from the base destructor.
    list.push_back({drawable, dynamic_cast<const Component*>(drawable)});
    S().redraw = true;
}

void Engine::Unregister(Drawable* drawable) {
    auto& list = S().drawables;
    const auto before = list.size();
    std::erase_if(list, [drawable](const Registered& r) { return r.drawable == drawable; });
    if (list.size() != before) S().redraw = true;
}

int Engine::TargetFrameRate() { return S().frameRate; }
void Engine::SetTargetFrameRate(int fps) { S().frameRate = fps > 0 ? fps : kDefaultFrameRate; }
int Engine::QualityLevel() { return S().quality; }
void Engine::SetQualityLevel(int level) {
    // Out-of-range levels are pulled to the nearest end: 9 becomes 4 and -1 becomes 0.
    S().quality = std::clamp(level, 0, 4);
    S().redraw = true;
}

void Engine::Quit() { S().quitting = true; }
bool Engine::IsQuitting() { return S().quitting; }

Event<bool>& Engine::applicationPause() { return S().pause; }
bool Engine::IsPaused() { return S().paused; }

void Engine::SetPaused(bool paused) {
    auto& s = S();
    // Repeating the current state raises nothing, so listeners see strict changes between
    // background and foreground.
    if (s.paused == paused) return;
    // Stored before the callbacks, so IsPaused already gives them the new state.
    s.paused = paused;
    World::Get().CallPause(paused);
    s.pause(paused);
    s.redraw = true;
}

bool Engine::HasWorkWithin(double seconds) {
    return SceneManager::IsLoadPending() || Input::HasPending() || TaskScheduler::Get().HasWorkWithin(seconds);
}

void Engine::Reset() {
    TaskScheduler::Get().Clear();
    World::Get().Clear();
    // Cleared a second time to drop tasks started while the world was being emptied.
    TaskScheduler::Get().Clear();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    // The waker, the pause listeners and the count of drawn frames are left as they were; a caller
    // that needs them gone has to remove them itself.
    auto& s = S();
    s.renderer = nullptr;
    s.clear = Color{0, 0, 0, 255};
    s.redraw = true;
    s.quitting = false;
    s.paused = false;
    s.frameRate = kDefaultFrameRate;
    s.quality = 4;
    s.drawables.clear();
    s.frameRequested = false;
    s.lastFrameBusy = true;
    s.postedWorkRunner = nullptr;
    W().woken = false;
    W().posted = false;
}

} // namespace engine
