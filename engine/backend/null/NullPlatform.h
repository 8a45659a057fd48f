#pragma once
// Headless backend: no window and no sound device. Frames advance on demand on
// a virtual clock (one frame = 1 / target frame rate), input comes in through
// Input::Push, sound goes to the recording device, and an offscreen renderer
// is made only when a picture is asked for.
#include <filesystem>
#include <memory>

namespace engine {

class Renderer;
class RecordingAudioDevice;

class NullPlatform {
public:
    struct Options {
        int width = 1280;
        int height = 800;
    };
    NullPlatform();
    explicit NullPlatform(const Options& options);
    ~NullPlatform();
    NullPlatform(const NullPlatform&) = delete;
    NullPlatform& operator=(const NullPlatform&) = delete;

    // Seconds of one frame at the target frame rate.
    static double FramePeriod();
    // Advances the clock by `frames` frame periods, running a frame for each;
    // while the application is in the background only the clock advances.
    void StepFrames(int frames);
    // Frame periods until at least `seconds` of virtual time passed.
    // Returns the number of frame periods.
    int AdvanceSeconds(double seconds);
    // Virtual seconds since this backend started.
    double Now() const { return now_; }

    // Draws the current state into the offscreen renderer (made on first use)
    // and saves it; the renderer stays detached between pictures.
    bool Screenshot(const std::filesystem::path& png);
    // Null when no software renderer can be made.
    Renderer* OffscreenRenderer();

    // The recording device, or null when another device was installed since.
    RecordingAudioDevice* Audio() const;

    int width() const { return options_.width; }
    int height() const { return options_.height; }

private:
    Options options_;
    double now_ = 0;
    double unstepped_ = 0;  // clock time no frame has seen yet (background)
    std::unique_ptr<Renderer> renderer_;
    RecordingAudioDevice* audio_ = nullptr;
};

} // namespace engine
