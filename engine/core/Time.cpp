/*
 * Keeps the frame clocks in one static record that BeginFrame advances and the accessors read, so
 * the values hold still between two calls. Totals are summed as doubles; the float accessors round
 * them.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct Clock {
    double time = 0, unscaledTime = 0, realtime = 0, idle = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::uint64_t frame = 0;
};
Clock& C() {
    static Clock clock;
    return clock;
}
} // namespace

float Time::deltaTime() { return C().delta; }
float Time::unscaledDeltaTime() { return C().unscaledDelta; }
float Time::time() { return static_cast<float>(C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
float Time::timeScale() { return C().scale; }
// Negative scales become 0, so scaled time never runs backwards.
void Time::SetTimeScale(float scale) { C().scale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return C().frame; }
double Time::timeAsDouble() { return C().time; }
double Time::realtimeAsDouble() { return C().realtime; }

void Time::BeginFrame(double realDeltaSeconds) { BeginFrame(realDeltaSeconds, 0.0); }

// With a real delta of 0.5 s, 2 s idle and scale 0.5, real time gains 2.5 s, the unscaled delta is
// capped at 1/3 s, the scaled delta is 1/6 s, and scaled time gains 1/6 + 1 s.
void Time::BeginFrame(double realDeltaSeconds, double idleSeconds) {
    auto& c = C();
    const double real = std::max(0.0, realDeltaSeconds);
    const double idle = std::max(0.0, idleSeconds);
    c.idle = idle;
    c.realtime += real + idle;
    c.unscaledDelta = static_cast<float>(std::min(real, static_cast<double>(kMaximumDeltaTime)));
    c.unscaledTime += c.unscaledDelta + idle;
    c.delta = c.unscaledDelta * c.scale;
    c.time += c.delta + idle * c.scale;
    ++c.frame;
}

double Time::idleSeconds() { return C().idle; }

void Time::Reset() { C() = Clock{}; }

} // namespace engine
