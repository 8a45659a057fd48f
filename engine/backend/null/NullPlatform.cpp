#include "engine/backend/null/NullPlatform.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {

NullPlatform::NullPlatform() : NullPlatform(Options{}) {}

NullPlatform::NullPlatform(const Options& options) : options_(options) {
    Screen::SetSize(options_.width, options_.height);
    auto audio = std::make_unique<RecordingAudioDevice>();
    audio_ = audio.get();
    AudioDevice::SetCurrent(std::move(audio));
    Log::Info("Headless backend: " + std::to_string(options_.width) + "x" + std::to_string(options_.height) +
              ", virtual clock at " + std::to_string(Engine::TargetFrameRate()) + " fps");
}

NullPlatform::~NullPlatform() {
    if (Engine::GetRenderer() == renderer_.get()) Engine::SetRenderer(nullptr);
}

double NullPlatform::FramePeriod() { return 1.0 / static_cast<double>(Engine::TargetFrameRate()); }

void NullPlatform::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        const double dt = FramePeriod();
        now_ += dt;
        unstepped_ += dt;
        // In the background the clock runs but no frame does, as on a device;
        // the event that brings the game back gets a frame that sees the whole gap.
        if (Engine::IsPaused() && !Input::HasPending()) continue;
        Engine::Step(static_cast<float>(unstepped_));
        unstepped_ = 0;
    }
}

int NullPlatform::AdvanceSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const double period = FramePeriod();
    // A tiny tolerance so that 1.0 s at 30 fps is 30 frames, not 31.
    const int frames = static_cast<int>(std::ceil(seconds / period - 1e-6));
    StepFrames(frames);
    return frames;
}

Renderer* NullPlatform::OffscreenRenderer() {
    if (!renderer_) renderer_ = SdlRenderer::CreateOffscreen(options_.width, options_.height);
    return renderer_.get();
}

bool NullPlatform::Screenshot(const std::filesystem::path& png) {
    Renderer* made = OffscreenRenderer();
    if (!made) {
        Log::Error("Screenshot: no offscreen renderer");
        return false;
    }
    Renderer& renderer = *made;
    Engine::SetRenderer(&renderer);
    Engine::RequestRedraw();
    // A frame without time passing: the picture shows the state as it is.
    Engine::Step(0.0f);
    Engine::SetRenderer(nullptr);
    const bool saved = renderer.SavePNG(png);
    if (saved)
        Log::Info("Screenshot saved to " + png.string());
    else
        Log::Error("Screenshot could not be saved to " + png.string());
    return saved;
}

RecordingAudioDevice* NullPlatform::Audio() const {
    return &AudioDevice::Current() == audio_ ? audio_ : nullptr;
}

} // namespace engine
