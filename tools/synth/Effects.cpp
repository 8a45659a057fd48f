/*
 * Synthesises the short effects by adding glided tones, filtered noise and bells into a buffer,
 * and returns them as named clips. A builder sizes its buffer in seconds at kEffectRate, mixes its
 * layers, adds an echo where wanted, and normalises after that. The order matters because the peak
 * of a sum is known only once the layers are in. The gains therefore set the balance between
 * layers, while the argument of Normalize sets the final level.
 */
#include "tools/synth/Effects.h"

#include <cmath>

#include "tools/synth/Instruments.h"

namespace synth {
namespace {

// The tone's hold and release are half of length each, so it ends exactly at length and the extra
// 0.05 s stays silent. With 0.09 the pitch glides for 0.045 s, then stays at its end value while
// the tone fades for another 0.045 s.
Wave Plop(double from, double to, double length) {
    Wave w(kEffectRate, length + 0.05);
    ToneSpec t;
    t.held = length * 0.5;
    t.hzFrom = from;
    t.hzTo = to;
    t.env = {0.002, length * 0.4, 0.3, length * 0.5};
    t.gain = 0.9;
    Tone(w, t);
    // A tiny soft click at the start gives the plop its "pop".
    NoiseSpec n;
    n.held = 0.004;
    n.env = {0.0005, 0.002, 0.5, 0.004};
    n.cutoffFrom = n.cutoffTo = 3000;
    n.gain = 0.25;
    FilteredNoise(w, n);
    w.Normalize(0.8f);
    return w;
}

// The tone takes 0.14 s of hold plus 0.12 s of release, 0.26 s in all, which fits the 0.32 s
// buffer. A longer release needs a longer buffer, or Add drops the end.
Wave Jump(double from, double to, Shape shape) {
    Wave w(kEffectRate, 0.32);
    ToneSpec t;
    t.held = 0.14;
    t.hzFrom = from;
    t.hzTo = to;
    t.shape = shape;
    t.env = {0.004, 0.08, 0.6, 0.12};
    t.gain = 0.6;
    t.cutoffHz = 3500;
    Tone(w, t);
    // Copying the spec keeps glide and envelope in step with the main tone. The cutoff of 0
    // switches the filter off for this layer.
    ToneSpec octave = t;
    octave.hzFrom *= 2;
    octave.hzTo *= 2;
    octave.shape = Shape::Sine;
    octave.gain = 0.2;
    octave.cutoffHz = 0;
    Tone(w, octave);
    w.Normalize(0.75f);
    return w;
}

// The swell takes most of the hold, so the release can begin before the decay is over. For a
// length of 0.45 the hold ends at 0.2025 s, while the decay runs from 0.18 to 0.23 s. The level
// there is about 0.955, and the release starts from that value without a jump.
Wave Whoosh(double low, double high, double length, unsigned seed) {
    Wave w(kEffectRate, length + 0.1);
    NoiseSpec up;
    up.held = length * 0.45;
    up.env = {length * 0.4, 0.05, 0.9, length * 0.5};
    up.cutoffFrom = low;
    up.cutoffTo = high;
    up.resonance = 1.6;
    up.gain = 1.0;
    up.seed = seed;
    FilteredNoise(w, up);
    w.Normalize(0.7f);
    // Must follow Normalize, so that scaling works on the unfaded peak. The first and last samples
    // become zero.
    w.FadeEdges(0.01);
    return w;
}

Wave WheelTick() {
    Wave w(kEffectRate, 0.05);
    NoiseSpec n;
    n.held = 0.003;
    n.env = {0.0003, 0.002, 0.4, 0.008};
    n.cutoffFrom = n.cutoffTo = 4500;
    n.resonance = 2.0;
    n.gain = 1.0;
    FilteredNoise(w, n);
    ToneSpec t;
    t.held = 0.006;
    t.hzFrom = t.hzTo = 1900;
    t.env = {0.0005, 0.004, 0.3, 0.015};
    t.gain = 0.5;
    Tone(w, t);
    w.Normalize(0.6f);
    return w;
}

// Higher partials are quieter and die sooner: the first rings for 3.2 s after its hold, the sixth
// for 3.2 / 2.75, about 1.16 s. The longest ends at 3.25 s, inside the buffer. Their vibrato rates
// differ too, so the partials drift against each other.
Wave Gong() {
    Wave w(kEffectRate, 3.5);
    static constexpr double ratios[] = {1.0, 1.48, 2.0, 2.76, 3.52, 4.12};
    for (int k = 0; k < 6; ++k) {
        ToneSpec t;
        t.held = 0.05;
        t.hzFrom = t.hzTo = 98.0 * ratios[k];
        t.env = {0.004, 0.05, 1.0, 3.2 / (1 + 0.35 * k)};
        t.gain = 0.5 / (1 + k * 0.5);
        t.vibratoHz = 0.7 + 0.3 * k;
        t.vibratoDepth = 0.03;
        Tone(w, t);
    }
    NoiseSpec strike;
    strike.held = 0.01;
    strike.env = {0.001, 0.02, 0.3, 0.08};
    strike.cutoffFrom = strike.cutoffTo = 600;
    strike.gain = 0.4;
    FilteredNoise(w, strike);
    w.Normalize(0.8f);
    return w;
}

// Mixes one note into a buffer the caller owns and normalises. Notes held for 0.3 s or less get no
// vibrato.
void Brass(Wave& w, double start, double held, int midi, double gain) {
    ToneSpec t;
    t.start = start;
    t.held = held;
    t.hzFrom = t.hzTo = NoteHz(midi);
    t.shape = Shape::Saw;
    t.env = {0.03, 0.1, 0.75, 0.18};
    t.gain = gain;
    t.cutoffHz = 2400;
    t.vibratoHz = 5.5;
    t.vibratoDepth = held > 0.3 ? 0.12 : 0;
    Tone(w, t);
}

Wave Victory() {
    Wave w(kEffectRate, 2.6);
    // G C E G ... C-major chord with a bright top.
    const int run[] = {67, 72, 76, 79};
    // The last run note starts at 0.39 s and fades out at 0.68 s, so it overlaps the chord that
    // enters at 0.6 s.
    for (int i = 0; i < 4; ++i) Brass(w, 0.13 * i, 0.11, run[i], 0.35);
    for (int m : {72, 76, 79, 84}) Brass(w, 0.6, 1.3, m, 0.25);
    // The modulo repeats three pitches, 84, 88 and 92, twice.
    for (int i = 0; i < 6; ++i) Bell(w, 0.6 + 0.08 * i, NoteHz(84 + (i % 3) * 4), 0.25, 0.15);
    Echo(w, 0.11, 0.25f, 0.3f, false);
    w.Normalize(0.85f);
    return w;
}

// The second bell would ring for 2.25 s from 0.14 s on, longer than the buffer. Its samples past
// 1.3 s are dropped, because wrap is off.
Wave AnswerRight() {
    Wave w(kEffectRate, 1.3);
    Bell(w, 0.0, NoteHz(76), 0.35, 0.6);
    Bell(w, 0.14, NoteHz(83), 0.45, 0.7);
    ToneSpec warm;
    warm.start = 0.14;
    warm.held = 0.25;
    warm.hzFrom = warm.hzTo = NoteHz(71);
    warm.shape = Shape::Triangle;
    warm.env = {0.01, 0.1, 0.5, 0.3};
    warm.gain = 0.25;
    Tone(w, warm);
    Echo(w, 0.09, 0.3f, 0.25f, false);
    w.Normalize(0.8f);
    return w;
}

Wave AnswerWrong() {
    // Gentle, not scolding: two soft falling notes.
    Wave w(kEffectRate, 0.95);
    // The second note lies four semitones below the first, and each one also sags by 3 percent,
    // about half a semitone, during its hold.
    for (int i = 0; i < 2; ++i) {
        ToneSpec t;
        t.start = 0.22 * i;
        t.held = 0.16;
        t.hzFrom = NoteHz(i == 0 ? 62 : 58);
        t.hzTo = t.hzFrom * 0.97;
        t.shape = Shape::Triangle;
        t.env = {0.01, 0.08, 0.6, 0.2};
        t.gain = 0.6;
        t.vibratoHz = 6;
        t.vibratoDepth = 0.15;
        t.cutoffHz = 1800;
        Tone(w, t);
    }
    w.Normalize(0.7f);
    return w;
}

Wave ScoreTick() {
    Wave w(kEffectRate, 0.08);
    ToneSpec t;
    t.held = 0.015;
    t.hzFrom = 1500;
    t.hzTo = 1800;
    t.shape = Shape::Square;
    t.env = {0.001, 0.01, 0.4, 0.04};
    t.gain = 0.4;
    t.cutoffHz = 5000;
    Tone(w, t);
    w.Normalize(0.5f);
    return w;
}

Wave BonusTile() {
    Wave w(kEffectRate, 1.6);
    const int notes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) Bell(w, 0.07 * i, NoteHz(notes[i]), 0.3, 0.5);
    NoiseSpec sparkle;
    sparkle.held = 0.5;
    sparkle.env = {0.05, 0.2, 0.4, 0.4};
    sparkle.cutoffFrom = 6000;
    sparkle.cutoffTo = 9000;
    sparkle.resonance = 3;
    sparkle.gain = 0.15;
    FilteredNoise(w, sparkle);
    Echo(w, 0.12, 0.35f, 0.3f, false);
    w.Normalize(0.8f);
    return w;
}

Wave CannonShot() {
    Wave w(kEffectRate, 1.1);
    ToneSpec thump;
    thump.held = 0.12;
    thump.hzFrom = 120;
    thump.hzTo = 38;
    thump.env = {0.002, 0.1, 0.6, 0.35};
    thump.gain = 1.0;
    Tone(w, thump);
    NoiseSpec blast;
    blast.held = 0.08;
    blast.env = {0.001, 0.05, 0.5, 0.6};
    // This sweep lasts for the whole 0.68 s of the noise, release included, whereas the thump
    // reaches its lowest pitch at the end of its hold.
    blast.cutoffFrom = 2500;
    blast.cutoffTo = 120;
    blast.lowPass = true;
    blast.gain = 1.4;
    FilteredNoise(w, blast);
    w.Normalize(0.9f);
    return w;
}

Wave Splash() {
    Wave w(kEffectRate, 1.2);
    NoiseSpec body;
    body.held = 0.12;
    body.env = {0.004, 0.1, 0.6, 0.6};
    body.cutoffFrom = 3500;
    body.cutoffTo = 500;
    body.lowPass = true;
    body.gain = 1.0;
    FilteredNoise(w, body);
    // The fixed seed gives the same bubbles in every run. Each bubble draws its start first and
    // its pitch second, so another draw in between would change all that follow.
    Noise pick(31);
    for (int i = 0; i < 7; ++i) {
        ToneSpec bubble;
        // The draw lies in -1..1, so the first bubble starts between 0.11 and 0.19 s. Starts must
        // stay at or above zero, since Tone converts them to an unsigned index.
        bubble.start = 0.15 + 0.1 * i + 0.04 * pick.Next();
        bubble.held = 0.03;
        const double base = 500 + 300 * (pick.Next() + 1);
        bubble.hzFrom = base;
        bubble.hzTo = base * 1.8;
        bubble.env = {0.002, 0.02, 0.4, 0.03};
        bubble.gain = 0.25;
        Tone(w, bubble);
    }
    w.Normalize(0.8f);
    return w;
}

} // namespace

// The names serve as file names without extension when the clips are written, so they must be
// unique.
std::vector<NamedWave> MakeEffects() {
    std::vector<NamedWave> out;
    out.push_back({"plop1", Plop(320, 900, 0.09)});
    out.push_back({"plop2", Plop(260, 700, 0.11)});
    out.push_back({"plop3", Plop(400, 1150, 0.08)});
    out.push_back({"jump1", Jump(300, 620, Shape::Triangle)});
    out.push_back({"jump2", Jump(360, 760, Shape::Triangle)});
    out.push_back({"jump3", Jump(260, 560, Shape::Square)});
    out.push_back({"whoosh1", Whoosh(300, 2600, 0.45, 11)});
    out.push_back({"whoosh2", Whoosh(500, 3400, 0.38, 12)});
    out.push_back({"whoosh3", Whoosh(250, 2000, 0.55, 13)});
    out.push_back({"wheel_tick", WheelTick()});
    out.push_back({"gong", Gong()});
    out.push_back({"victory", Victory()});
    out.push_back({"answer_right", AnswerRight()});
    out.push_back({"answer_wrong", AnswerWrong()});
    out.push_back({"score_tick", ScoreTick()});
    out.push_back({"bonus_tile", BonusTile()});
    out.push_back({"cannon_shot", CannonShot()});
    out.push_back({"splash", Splash()});
    return out;
}

} // namespace synth
