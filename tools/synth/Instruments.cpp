/*
 * Supplies the voices that the effects and the music are mixed from. Tone, Bell and FilteredNoise
 * turn times in seconds into sample indexes, compute a sample from oscillator or noise, envelope
 * and filter, and add it to what the Wave already holds. Echo differs: it reworks the whole
 * buffer, so it belongs after the voices it should affect. Phase, noise and filter state live
 * inside one call, so calls don't influence each other. Start times must not be negative.
 */
#include "tools/synth/Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {
namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The release starts from the level reached when the hold ended, so a note shorter than its attack
// doesn't jump. With an attack of 0.01 and a hold of 0.005 it starts at 0.5, and halfway through
// the release it is 0.5 * 0.25 = 0.125. Zero attack or decay skips its branch and so its division.
double Envelope::At(double t, double held) const {
    if (t < 0) return 0;
    auto levelWhileHeld = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return levelWhileHeld(t);
    const double atRelease = levelWhileHeld(held);
    if (release <= 0) return 0;
    const double r = (t - held) / release;
    return r >= 1 ? 0 : atRelease * (1.0 - r) * (1.0 - r);
}

// Xorshift would stay at zero forever, which is why the constructor replaces a zero seed with 1.
// From a nonzero state it never reaches zero.
float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 4294967295.0 * 2.0 - 1.0);
}

void Filter::Set(double cutoffHz, double resonance, int sampleRate) {
    // The cap at a sixth of the sample rate keeps f_ at 1 or below. At 32000 Hz, any cutoff above
    // about 5333 Hz acts as 5333 Hz.
    f_ = 2.0 * std::sin(kPi * std::min(cutoffHz, sampleRate / 6.0) / sampleRate);
    q_ = 1.0 / std::max(0.5, resonance);
}

// The order is part of the filter: low_ uses the previous band_, high_ the new low_, and band_ the
// new high_. Band and High give values for the current sample only after this call.
float Filter::Low(float in) {
    low_ += static_cast<float>(f_) * band_;
    high_ = in - low_ - static_cast<float>(q_) * band_;
    band_ += static_cast<float>(f_) * high_;
    return low_;
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double Oscillate(Shape shape, double phase) {
    // Keeps just the fraction of the cycle, in 0..1 for negative phases too.
    const double p = phase - std::floor(phase);
    switch (shape) {
        case Shape::Sine: return std::sin(2 * kPi * p);
        case Shape::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Shape::Square: return p < 0.5 ? 0.8 : -0.8;
        case Shape::Saw: return 2 * p - 1;
    }
    return 0;
}

void Tone(Wave& w, const ToneSpec& t) {
    const int rate = w.SampleRate();
    const double length = t.env.Length(t.held);
    const std::size_t first = static_cast<std::size_t>(t.start * rate);
    const std::size_t count = static_cast<std::size_t>(length * rate);
    Filter filter;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / rate;
        const double glide = std::min(1.0, t.held > 0 ? time / t.held : 1.0);
        // Equal times give equal pitch ratios: from 120 to 38 Hz the halfway point is about 67.5
        // Hz, not 79. Both ends must be above zero. After the hold the glide stays at 1, so the
        // release sounds at hzTo.
        double hz = t.hzFrom * std::pow(t.hzTo / t.hzFrom, glide);
        if (t.vibratoDepth > 0) hz *= std::pow(2.0, t.vibratoDepth / 12.0 * std::sin(2 * kPi * t.vibratoHz * time));
        // Summing the phase keeps the waveform continuous while glide and vibrato change the
        // pitch.
        phase += hz / rate;
        double s = Oscillate(t.shape, phase);
        if (t.brightness > 0) s += t.brightness * (0.5 * std::sin(4 * kPi * phase) + 0.25 * std::sin(6 * kPi * phase));
        float v = static_cast<float>(s * t.env.At(time, t.held) * t.gain);
        if (t.cutoffHz > 0) {
            filter.Set(t.cutoffHz, 0.8, rate);
            v = filter.Low(v);
        }
        w.Add(first + i, v, t.wrap);
    }
}

void Bell(Wave& w, double start, double hz, double decay, double gain, bool wrap) {
    static constexpr double ratios[] = {1.0, 2.0, 2.76, 5.40, 8.93};
    static constexpr double levels[] = {1.0, 0.5, 0.35, 0.2, 0.1};
    const int rate = w.SampleRate();
    const std::size_t first = static_cast<std::size_t>(start * rate);
    // Five decay times bring the slowest partial down to e^-5, under 1 percent, before the bell is
    // cut off.
    const std::size_t count = static_cast<std::size_t>(decay * 5 * rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / rate;
        double s = 0;
        for (int k = 0; k < 5; ++k) {
            // Higher partials fade faster: with a decay of 0.45 the fifth gets 0.45 / 4.2, about
            // 0.107 s.
            const double d = decay / (1.0 + k * 0.8);
            s += levels[k] * std::sin(2 * kPi * hz * ratios[k] * time) * std::exp(-time / d);
        }
        const double attack = std::min(1.0, time / 0.002);
        w.Add(first + i, static_cast<float>(s * attack * gain * 0.5), wrap);
    }
}

void FilteredNoise(Wave& w, const NoiseSpec& n) {
    const int rate = w.SampleRate();
    const double length = n.env.Length(n.held);
    const std::size_t first = static_cast<std::size_t>(n.start * rate);
    const std::size_t count = static_cast<std::size_t>(length * rate);
    Noise noise(n.seed);
    Filter filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / rate;
        const double u = std::min(1.0, time / std::max(1e-6, length));
        const double cutoff = n.cutoffFrom * std::pow(n.cutoffTo / n.cutoffFrom, u);
        filter.Set(cutoff, n.resonance, rate);
        // Low has to run in band-pass mode as well, since it advances the state that Band returns.
        const float low = filter.Low(noise.Next());
        const float s = n.lowPass ? low : filter.Band();
        w.Add(first + i, static_cast<float>(s * n.env.At(time, n.held) * n.gain), n.wrap);
    }
}

void Echo(Wave& w, double delaySeconds, float feedback, float mix, bool wrap) {
    const std::size_t delay = static_cast<std::size_t>(delaySeconds * w.SampleRate());
    // A zero delay would make the modulo below divide by zero. A delay as long as the buffer or
    // longer leaves the sound dry.
    if (delay == 0 || delay >= w.Size()) return;
    std::vector<float> line(delay, 0.0f);
    // Two passes over a loop let the echo tail of the end reach the start.
    const int passes = wrap ? 2 : 1;
    std::vector<float> dry(w.Size());
    for (std::size_t i = 0; i < w.Size(); ++i) dry[i] = w[i];
    std::vector<float> wet(w.Size(), 0.0f);
    std::size_t pos = 0;
    for (int p = 0; p < passes; ++p) {
        for (std::size_t i = 0; i < w.Size(); ++i) {
            const float delayed = line[pos];
            // The old value is read before it is overwritten, and part of it goes back in. With
            // feedback 0.3 and mix 0.25, the repeats come at 0.25, 0.075 and 0.0225 of the dry
            // level.
            line[pos] = dry[i] + delayed * feedback;
            pos = (pos + 1) % delay;
            if (p == passes - 1) wet[i] = delayed;
        }
    }
    for (std::size_t i = 0; i < w.Size(); ++i) w[i] = dry[i] + wet[i] * mix;
}

} // namespace synth
