#pragma once
// The frame loop. A backend calls Step once per frame with the real time that
// passed; one frame runs, in order:
//   input → pending scene load → Start of new components → Update → tasks that
//   are due → LateUpdate → render (only with a renderer and a redraw requested)
//   → end-of-frame tasks → deferred destroys.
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

    // Null: nothing is drawn (headless without screenshots). A Renderer is a
    // RenderTarget; the engine keeps the target and hands out its drawing side.
    static void SetRenderer(RenderTarget* renderer);
    static Renderer* GetRenderer();
    static void SetClearColor(Color color);

    // Something on screen changed: the next frame draws.
    static void RequestRedraw();
    static bool NeedsRedraw();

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

    // Destroys every object, task, scene and pending input; resets time and
    // settings (tests and shutdown).
    static void Reset();

    // Engine side, used by Input when a Background/Foreground/Quit event is applied.
    static void SetPaused(bool paused);

    static constexpr int kDefaultFrameRate = 30;
};

} // namespace engine
