#pragma once
// Small building blocks of the sound set: oscillators, envelopes, a
// state-variable filter and a few instrument voices that write into a Wave.
#include <cstdint>

#include "tools/synth/Wave.h"

namespace synth {

enum class Shape { Sine, Triangle, Square, Saw };

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;  // level 0..1
    double release = 0.1;
    // Level at time t of a note held for `held` seconds.
    double At(double t, double held) const;
    double Length(double held) const { return held + release; }
};

// Deterministic noise source (xorshift), so every build makes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // -1..1
private:
    std::uint32_t state_;
};

// Chamberlin state-variable filter.
class Filter {
public:
    void Set(double cutoffHz, double resonance, int sampleRate);
    float Low(float in);
    float Band() const { return band_; }
    float High() const { return high_; }
private:
    double f_ = 0.1, q_ = 1.0;
    float low_ = 0, band_ = 0, high_ = 0;
};

double NoteHz(int midi);
double Oscillate(Shape shape, double phase);  // phase in cycles

struct ToneSpec {
    double start = 0;       // seconds
    double held = 0.2;      // seconds the note is held before release
    double hzFrom = 440;    // pitch glides exponentially from hzFrom to hzTo over the held time
    double hzTo = 440;
    Shape shape = Shape::Sine;
    Envelope env;
    double gain = 0.5;
    double vibratoHz = 0, vibratoDepth = 0;  // depth in semitones
    double brightness = 0;  // 0..1: adds a little of the next two harmonics
    double cutoffHz = 0;    // 0 = no filter
    bool wrap = false;      // wrap past the end (loops)
};
void Tone(Wave& w, const ToneSpec& t);

// A bell: inharmonic partials with their own exponential decays.
void Bell(Wave& w, double start, double hz, double decay, double gain, bool wrap = false);

struct NoiseSpec {
    double start = 0, held = 0.3;
    Envelope env;
    double cutoffFrom = 800, cutoffTo = 800;  // band-pass centre glides
    double resonance = 0.7;
    bool lowPass = false;  // low-pass instead of band-pass
    double gain = 0.5;
    std::uint32_t seed = 7;
    bool wrap = false;
};
void FilteredNoise(Wave& w, const NoiseSpec& n);

// Feedback echo for a little room; keeps loops seamless when wrap is set.
void Echo(Wave& w, double delaySeconds, float feedback, float mix, bool wrap);

} // namespace synth
