#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlKeys.h"
#include "engine/backend/sdl/SdlMixerAudioDevice.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/FreedMemory.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"

namespace engine {
namespace {
double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Longest sleep in the background before looking at the engine's state again.
constexpr double kLongestIdleWait = 0.25;
// Longest sleep of a still screen: every wake-up is an event, so this only
// bounds what a missed one could cost.
constexpr double kLongestStillWait = 5.0;
// A still spell that ends sooner (a short pause in an animated sequence) keeps
// the renderer's data as it is.
constexpr double kReleaseAfterStill = 1.0;

int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}
} // namespace

SdlPlatform::~SdlPlatform() {
    if (wakeEvent_) Engine::SetWaker(nullptr);
    if (Engine::GetRenderer() == renderer_.get()) Engine::SetRenderer(nullptr);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlPlatform::ShowMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0;
}

bool SdlPlatform::Open(const Options& options) {
#ifdef __GLIBC__
    // Pictures, prepared copies and sounds are large buffers that come and go
    // with the screens: a fixed threshold keeps each in its own mapping, given
    // back when freed (glibc would otherwise raise it after the first free and
    // keep later ones in the heap).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // A finger is a finger: SDL's mouse events made from touches are ignored
    // below as well, this just spares making them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keep the desktop compositor running while the game is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlPlatform: cannot start video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    const std::string title = options.title.empty() ? Application::ProductName() : options.title;
    remember_ = options.remember;
    auto& prefs = Preferences::Shared();
    int width = options.width, height = options.height;
    if (!options.sizeGiven && remember_ && prefs.HasKey(kWidthKey) && prefs.HasKey(kHeightKey)) {
        width = prefs.GetInt(kWidthKey, width);
        height = prefs.GetInt(kHeightKey, height);
    }
    // Never larger than the screen's usable area (a remembered size from a bigger monitor), never below the minimum.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    const bool fullscreen = options.fullscreen.value_or(remember_ && prefs.GetInt(kFullscreenKey, 0) != 0);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        Log::Error(std::string("SdlPlatform: cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    if (!options.icon.empty()) {
        const auto file = Application::AssetsPath() / options.icon;
        if (SDL_Surface* icon = IMG_Load(file.string().c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Info("SdlPlatform: no window icon at " + file.string());
        }
    }
    renderer_ = SdlRenderer::CreateForWindow(window_, options.renderer);
    if (!renderer_) return false;
    // Work posted from other threads interrupts the loop's sleep (SDL_PushEvent is thread-safe).
    if (const Uint32 type = SDL_RegisterEvents(1); type != static_cast<Uint32>(-1)) {
        wakeEvent_ = type;
        Engine::SetWaker([type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }
    if (options.firstPicture) {
        // The window shows the game's colour at once instead of staying empty while start-up loads.
        renderer_->BeginFrame(*options.firstPicture);
        renderer_->EndFrame();
    }
    SDL_StartTextInput();
    Screen::SetSize(renderer_->Width(), renderer_->Height());
    Engine::SetRenderer(renderer_.get());
    Engine::RequestRedraw();
    Log::Info("SdlPlatform: window " + std::to_string(renderer_->Width()) + "x" + std::to_string(renderer_->Height()) +
              " on " + (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?") + ", " +
              Application::OperatingSystem());
    if (options.audio) AudioDevice::SetCurrent(SdlMixerAudioDevice::OpenOrRecord());
    return true;
}

float SdlPlatform::ScaleX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 && renderer_ ? static_cast<float>(renderer_->Width()) / static_cast<float>(w) : 1.0f;
}

float SdlPlatform::ScaleY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h > 0 && renderer_ ? static_cast<float>(renderer_->Height()) / static_cast<float>(h) : 1.0f;
}

void SdlPlatform::PushResize() {
    if (!renderer_) return;
    InputEvent e;
    e.type = InputEvent::Type::Resize;
    e.width = renderer_->Width();
    e.height = renderer_->Height();
    Input::Push(e);
    Engine::RequestRedraw();
}

void SdlPlatform::HandleEvent(const SDL_Event& ev) {
    InputEvent e;
    switch (ev.type) {
        case SDL_QUIT:
            e.type = InputEvent::Type::Quit;
            Input::Push(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(ev.button.button);
            if (button < 0) break;
            if (button == 0) mouseHeld_ = ev.type == SDL_MOUSEBUTTONDOWN;
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
            e.key = button;
            e.x = static_cast<float>(ev.button.x) * ScaleX();
            e.y = static_cast<float>(ev.button.y) * ScaleY();
            Input::Push(e);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            e.type = InputEvent::Type::Scroll;
            e.y = static_cast<float>(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y);
            Input::Push(e);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            e.type = InputEvent::Type::PointerMove;
            e.x = static_cast<float>(ev.motion.x) * ScaleX();
            e.y = static_cast<float>(ev.motion.y) * ScaleY();
            Input::Push(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Normalised to the window; the renderer's pixels are what the UI uses.
            e.fingerId = static_cast<std::int64_t>(ev.tfinger.fingerId);
            e.x = ev.tfinger.x * static_cast<float>(renderer_ ? renderer_->Width() : 0);
            e.y = ev.tfinger.y * static_cast<float>(renderer_ ? renderer_->Height() : 0);
            e.type = ev.type == SDL_FINGERDOWN     ? InputEvent::Type::FingerDown
                     : ev.type == SDL_FINGERMOTION ? InputEvent::Type::FingerMove
                                                   : InputEvent::Type::FingerUp;
            Input::Push(e);
            // The first finger down (while the mouse is not held) is also the primary pointer, so
            // buttons respond to a tap just as to a click.
            InputEvent p = e;
            p.key = 0;
            if (ev.type == SDL_FINGERDOWN && !primaryFinger_ && !mouseHeld_) {
                primaryFinger_ = e.fingerId;
                p.type = InputEvent::Type::PointerMove;
                Input::Push(p);
                p.type = InputEvent::Type::PointerDown;
                Input::Push(p);
            } else if (primaryFinger_ && *primaryFinger_ == e.fingerId) {
                if (ev.type == SDL_FINGERMOTION) {
                    p.type = InputEvent::Type::PointerMove;
                    Input::Push(p);
                } else if (ev.type == SDL_FINGERUP) {
                    p.type = InputEvent::Type::PointerUp;
                    Input::Push(p);
                    primaryFinger_.reset();
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            e.type = InputEvent::Type::Text;
            e.text = ev.text.text;
            Input::Push(e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // F11 belongs to the window, whatever screen is showing.
            if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) SetFullscreen(!IsFullscreen());
            e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
            e.key = static_cast<int>(SdlKeys::FromSdl(ev.key.keysym.sym));
            Input::Push(e);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND: {
            const bool toBackground = ev.type == SDL_APP_WILLENTERBACKGROUND;
            if (toBackground == background_) break;
            background_ = toBackground;
            e.type = toBackground ? InputEvent::Type::Background : InputEvent::Type::Foreground;
            Input::Push(e);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    if (!background_) {
                        background_ = true;
                        e.type = InputEvent::Type::Background;
                        Input::Push(e);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    if (background_) {
                        background_ = false;
                        e.type = InputEvent::Type::Foreground;
                        Input::Push(e);
                    }
                    Engine::RequestRedraw();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: PushResize(); break;
                case SDL_WINDOWEVENT_EXPOSED: Engine::RequestRedraw(); break;
                default: break;
            }
            break;
        default: break;
    }
}

void SdlPlatform::StepFrame(double now, double idleSeconds) {
    const double t0 = Now();
    Engine::Step(static_cast<float>(now - lastFrame_ - idleSeconds), idleSeconds);
    const double spent = Now() - t0;
    lastFrame_ = now;
    ++stats_.frames;
    stats_.stepSeconds += spent;
    stats_.maxStepSeconds = std::max(stats_.maxStepSeconds, spent);
    const std::uint64_t drawn = renderer_ ? renderer_->FramesDrawn() : 0;
    if (drawn != stats_.framesDrawn) stats_.drawnStepSeconds += spent;
    stats_.framesDrawn = drawn;
}

std::string SdlPlatform::StatsLine() const {
    const auto& s = stats_;
    const double frames = static_cast<double>(std::max<std::uint64_t>(1, s.frames));
    const double drawn = static_cast<double>(std::max<std::uint64_t>(1, s.framesDrawn));
    char line[200];
    std::snprintf(line, sizeof line,
                  "frames %llu in %.1f s (%.1f s still), %llu drawn; step mean %.2f ms, drawn mean %.2f ms, slowest %.2f ms",
                  static_cast<unsigned long long>(s.frames), s.runSeconds, s.stillSeconds,
                  static_cast<unsigned long long>(s.framesDrawn),
                  s.stepSeconds / frames * 1000.0, s.drawnStepSeconds / drawn * 1000.0, s.maxStepSeconds * 1000.0);
    return line;
}

void SdlPlatform::Loop(std::optional<double> limitSeconds) {
    const double startedAt = Now();
    struct CountTime {
        double& total;
        double from;
        ~CountTime() { total += Now() - from; }
    } counting{stats_.runSeconds, startedAt};
    // Since when the loop has had nothing to do (negative while frames are wanted).
    double stillSince = -1;
    struct CountStill {
        double& total;
        double& since;
        ~CountStill() {
            if (since >= 0) total += Now() - since;
        }
    } countingStill{stats_.stillSeconds, stillSince};
    if (lastFrame_ == 0) lastFrame_ = startedAt - 1.0 / Engine::TargetFrameRate();
    double nextFrameAt = startedAt;
    bool audioResting = false;
    SDL_Event ev;
    while (!Engine::IsQuitting()) {
        const double now = Now();
        if (limitSeconds && now - startedAt >= *limitSeconds) return;
        const double interval = 1.0 / std::max(1, Engine::TargetFrameRate());
        // In the background nothing runs until an event (coming back) arrives.
        const bool asleep = Engine::IsPaused() && !Input::HasPending();
        // Work posted from the workers runs as it arrives, not at the next frame's time: a result
        // that posts the next job does not wait a frame per step.
        if (!asleep && Engine::RunPostedWork()) continue;
        // The engine counts from its clocks, which stand at the last frame.
        std::optional<double> work = asleep ? std::nullopt : Engine::SecondsUntilWork();
        if (work) work = *work - (now - lastFrame_);
        const bool wanted = work && *work <= 0.0;
        if (wanted && (now >= nextFrameAt || Engine::WantsFrameAtOnce())) {
            // The part of the gap spent still passes on the clocks but not into the frame's delta.
            const bool wasStill = stillSince >= 0;
            const double idle = wasStill ? std::max(0.0, now - lastFrame_ - interval) : 0.0;
            if (wasStill) stats_.stillSeconds += now - stillSince;
            stillSince = -1;
            audioResting = false;
            StepFrame(now, idle);
            // Keep to the schedule despite coarse sleeps; after a stall, a still spell or a frame run
            // ahead of its time start afresh.
            nextFrameAt = now < nextFrameAt || now - nextFrameAt > interval ? now + interval : nextFrameAt + interval;
            continue;
        }
        if (!wanted && stillSince < 0) {
            // Nothing moves: the picture stays as it is, and what it does not use can go.
            stillSince = now;
            if (renderer_ && !asleep && (!work || *work > kReleaseAfterStill)) {
                renderer_->ReleaseUnused();
                FreedMemory::GiveBack();
            }
        }
        double wait = wanted ? nextFrameAt - now : work ? *work : kLongestIdleWait;
        if (!wanted && !asleep && !work) wait = kLongestStillWait;
        // Sound still playing keeps the output on; it is looked at again until it rests.
        if (!wanted && !audioResting) {
            audioResting = AudioDevice::Current().Rest();
            if (!audioResting) wait = std::min(wait, kLongestIdleWait);
        }
        if (limitSeconds) wait = std::min(wait, *limitSeconds - (now - startedAt));
        // Rounded down: waking a little early costs a short poll, waking late a dropped frame.
        const int ms = std::max(0, static_cast<int>(wait * 1000.0));
        if (SDL_WaitEventTimeout(&ev, ms)) {
            HandleEvent(ev);
            while (SDL_PollEvent(&ev)) HandleEvent(ev);
        }
    }
}

bool SdlPlatform::IsFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlPlatform::SetFullscreen(bool on) {
    if (!window_ || on == IsFullscreen()) return;
    // The window's size is kept before it becomes the whole screen.
    if (on) RememberWindow();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Error(std::string("SdlPlatform: cannot change full screen: ") + SDL_GetError());
        return;
    }
    Log::Info(std::string("SdlPlatform: ") + (on ? "full screen" : "windowed"));
    if (remember_) Preferences::Shared().SetInt(kFullscreenKey, on ? 1 : 0);
    PushResize();
}

void SdlPlatform::RememberWindow() {
    if (!window_ || !remember_) return;
    const Uint32 flags = SDL_GetWindowFlags(window_);
    auto& prefs = Preferences::Shared();
    prefs.SetInt(kFullscreenKey, (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP ? 1 : 0);
    // A maximised or full-screen window says nothing about the size wanted next time.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w < kMinWidth || h < kMinHeight) return;
    prefs.SetInt(kWidthKey, w);
    prefs.SetInt(kHeightKey, h);
}

int SdlPlatform::Run() {
    Loop(std::nullopt);
    // Kept once at the end rather than on every step of a resize drag.
    RememberWindow();
    Log::Info("SdlPlatform: " + StatsLine());
    return 0;
}

void SdlPlatform::RunFor(double seconds) { Loop(seconds); }

} // namespace engine
