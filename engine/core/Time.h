#pragma once
// Frame clock. Scaled time stops while the time scale is 0; unscaled and real
// time go on. Set by the engine at the start of every frame.
#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame (the real frame time, capped, times the scale).
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled seconds since start.
    static float time();
    static float unscaledTime();
    // Seconds since launch on the backend's clock (virtual when headless).
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
    // Longest real frame time counted for scaled time (a long stall is not a jump).
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Engine side: precise clocks and the frame advance.
    static double timeAsDouble();
    static double realtimeAsDouble();
    static void BeginFrame(double realDeltaSeconds);
    // A frame after the loop slept with nothing to do: idleSeconds of that
    // sleep pass on every clock (timers come due on time) but not into the
    // frame's delta (nothing jumps).
    static void BeginFrame(double realDeltaSeconds, double idleSeconds);
    // The idle sleep before this frame (0 when frames ran back to back).
    static double idleSeconds();
    static void Reset();
};

} // namespace engine
