#pragma once
// The desktop loop: an SDL window with its renderer, SDL events turned into
// engine input, frames at the engine's target frame rate while something
// moves, changes, is due or was posted (the engine draws only when something
// on screen changed), minimise/restore as background/foreground (no frames
// while in the background), and sound through SDL_mixer when a device opens.
// A still screen runs no frames at all: the loop sleeps in SDL's event queue
// until the next input event, the first timed task, or a wake-up from another
// thread (Engine::Wake: a job's result, a web answer), and the renderer frees
// what the still picture does not need. The window is resizable (the canvases
// follow), F11 toggles full screen, and its size and full-screen state are kept
// as preferences for the next run. High-DPI: the renderer draws at the drawable
// size, so text is rendered at the real pixel size.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class SdlPlatform {
public:
    struct Options {
        // Empty: the product name (Application::ProductName).
        std::string title;
        // Picture for the window's title bar and task bar, relative to the
        // assets root; none when empty or missing.
        std::string icon;
        int width = 1280, height = 800;
        // True when width and height were asked for; otherwise the remembered size wins.
        bool sizeGiven = false;
        // Start full screen (true) or in a window (false); unset: as last time.
        std::optional<bool> fullscreen;
        // Keep the size and full-screen state in the preferences.
        bool remember = true;
        bool audio = true;
        SdlRenderer::Choice renderer = SdlRenderer::Choice::Auto;
        // Shown the moment the window opens, before anything is loaded (none: the first frame draws).
        std::optional<Color> firstPicture;
    };
    struct Stats {
        std::uint64_t frames = 0;      // Engine::Step calls
        std::uint64_t framesDrawn = 0; // frames the renderer presented
        double stepSeconds = 0;        // time spent inside Engine::Step
        double drawnStepSeconds = 0;   // of that, in frames that drew
        double maxStepSeconds = 0;
        double runSeconds = 0;         // wall time inside Run/RunFor
        double stillSeconds = 0;       // of that, asleep with nothing to do
    };

    SdlPlatform() = default;
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window and renderer and hands the renderer to the engine. False (logged) when no window opens.
    bool Open(const Options& options);
    // A message box of its own, before or without the window (a problem that
    // ends the start); false when no box can be shown (no display).
    static bool ShowMessageBox(const std::string& title, const std::string& text);
    // Runs frames until the engine quits (window closed, Engine::Quit, SIGTERM).
    // Logs the frame figures at the end. Returns the exit code.
    int Run();
    // Runs for at most this many seconds of real time, then returns (measurements).
    void RunFor(double seconds);

    Renderer* GetRenderer() const { return renderer_.get(); }
    SDL_Window* Window() const { return window_; }
    const Stats& GetStats() const { return stats_; }
    // "frames 300 in 10.0 s, 290 drawn; step mean 2.10 ms, drawn mean 2.15 ms, slowest 9.80 ms"
    std::string StatsLine() const;

    // Translates one SDL event into engine input; public so that tests can feed events.
    void HandleEvent(const SDL_Event& event);
    // Full screen on the desktop's resolution, or back to the window (F11).
    void SetFullscreen(bool on);
    bool IsFullscreen() const;
    // The preference keys of the remembered window.
    static constexpr const char* kWidthKey = "WindowWidth";
    static constexpr const char* kHeightKey = "WindowHeight";
    static constexpr const char* kFullscreenKey = "WindowFullscreen";
    // The smallest window the screens are laid out for.
    static constexpr int kMinWidth = 800, kMinHeight = 480;

private:
    void Loop(std::optional<double> limitSeconds);
    void StepFrame(double now, double idleSeconds);
    void PushResize();
    // Stores the window's size (when it is a normal window) and full-screen state.
    void RememberWindow();
    // Window points (SDL's mouse coordinates) to renderer pixels.
    float ScaleX() const;
    float ScaleY() const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool videoStarted_ = false;
    bool background_ = false;
    std::optional<std::int64_t> primaryFinger_; // the finger that also drives the primary pointer
    bool mouseHeld_ = false;
    bool remember_ = true;
    double lastFrame_ = 0;
    std::uint32_t wakeEvent_ = 0; // SDL's user event that interrupts the sleep
    Stats stats_;
};

} // namespace engine
