#pragma once
// The frame loop. A backend calls Step once per frame with the real time that
// passed; one frame runs, in order:
//   input → pending scene load → Start of new components → Update → tasks that
//   are due → LateUpdate → render (only with a renderer and a redraw requested)
//   → end-of-frame tasks → deferred destroys.
//
// A still screen needs no frames: SecondsUntilWork tells a backend when the
// next one is needed, and one that sleeps meanwhile (the desktop loop) is
// woken through the waker for work posted from other threads. The headless
// backend steps every frame as asked; nothing here changes what one frame does.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Drawable.h"
#include "engine/core/Event.h"
#include "engine/core/RenderTarget.h"
#include "engine/core/Screen.h"

namespace engine {

class Renderer;

class Engine {
public:
    static void Step(float realDeltaSeconds);
    // A frame after an idle sleep of idleSeconds (see Time::BeginFrame).
    static void Step(float realDeltaSeconds, double idleSeconds);

    // Null: nothing is drawn (headless without screenshots). A Renderer is a
    // RenderTarget; the engine keeps the target and hands out its drawing side.
    static void SetRenderer(RenderTarget* renderer);
    static Renderer* GetRenderer();
    static void SetClearColor(Color color);

    // Something on screen changed: the next frame draws.
    static void RequestRedraw();
    static bool NeedsRedraw();
    // How many frames were drawn so far (a frame without changes is not drawn).
    static std::uint64_t DrawnFrames();

    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);

    // Settings the backend honours.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);  // <= 0 means the default of 30
    static int QualityLevel();
    static void SetQualityLevel(int level);   // clamped to 0..4

    static void Quit();
    static bool IsQuitting();

    // Background (true) and foreground (false): raised after the components'
    // OnApplicationPause.
    static Event<bool>& applicationPause();
    static bool IsPaused();

    // True when a task waits on time that is due within `seconds`, or a
    // predicate is polled; the desktop loop sleeps otherwise.
    static bool HasWorkWithin(double seconds);

    // When the next frame has something to do, in real seconds from now: 0 for
    // at once (the last frame did something, a redraw or a frame was asked for,
    // input, a key or button held, a scene load, new components, posted work, a task that polls),
    // else the first timed task; none when the screen is still.
    static std::optional<double> SecondsUntilWork();
    // The next frame runs even if nothing is drawn (state that a later frame
    // reads, e.g. an animator's parameter). Main thread.
    static void RequestFrame();
    // Any thread: work was posted for the main thread (a job's result, a web
    // answer); a sleeping loop wakes for it, also when it waits for the next
    // frame's time.
    static void Wake();
    // Posted work may run between frames as well as in the next frame's
    // update: the desktop loop hands it over as soon as it wakes, so that a
    // chain of worker results (a result that posts the next job, and so on)
    // is not paced by the frame rate. The runner is the main-thread
    // dispatcher's; null removes it. Main thread.
    static void SetPostedWorkRunner(std::function<void()> runner);
    // Runs the runner when work was posted since it last ran or since the
    // last frame began; true when it ran. A frame still follows (the work
    // counts as posted for it). Main thread, between frames, never inside Step.
    static bool RunPostedWork();
    // The next frame should not wait for the frame-rate cap: a scene load is
    // pending (a one-off, whose first picture should come at once).
    static bool WantsFrameAtOnce();
    // The backend's way to interrupt its sleep; called from any thread.
    static void SetWaker(std::function<void()> waker);

    // Destroys every object, task, scene and pending input; resets time and
    // settings (tests and shutdown).
    static void Reset();

    // Engine side, used by Input when a Background/Foreground/Quit event is applied.
    static void SetPaused(bool paused);

    static constexpr int kDefaultFrameRate = 30;
};

} // namespace engine
