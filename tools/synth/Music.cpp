/*
 * Composes two 32-second loops by placing notes on a time grid and mixing them into one buffer.
 * Small voice helpers fill in a ToneSpec or NoiseSpec for drums, plucks and lead, while the loop
 * builders choose chords, pitches and times. Notes are added with wrap set, so a tail that crosses
 * the end is heard at the start, and the echo wraps too. Echo and then Normalize come after all
 * notes, because both work on the finished mix. A loop must not get edge fades, which would open a
 * gap at the seam.
 */
#include "tools/synth/Music.h"

#include <array>
#include <cmath>
#include <vector>

#include "tools/synth/Instruments.h"

namespace synth {
namespace {

struct Step {
    int midi;  // 0 = rest
    double beats;
};

using Chord = std::array<int, 3>;

// The pitch drops from 130 to 48 Hz within the 0.05 s hold and stays there for the 0.12 s release.
void Kick(Wave& w, double at) {
    ToneSpec t;
    t.start = at;
    t.held = 0.05;
    t.hzFrom = 130;
    t.hzTo = 48;
    t.env = {0.002, 0.05, 0.5, 0.12};
    t.gain = 0.55;
    t.wrap = true;
    Tone(w, t);
}

// The seed comes from the caller, so that successive hits don't repeat the same noise.
void Clap(Wave& w, double at, unsigned seed) {
    NoiseSpec n;
    n.start = at;
    n.held = 0.02;
    n.env = {0.001, 0.02, 0.4, 0.09};
    n.cutoffFrom = n.cutoffTo = 1700;
    n.resonance = 1.2;
    n.gain = 0.35;
    n.seed = seed;
    n.wrap = true;
    FilteredNoise(w, n);
}

void Hat(Wave& w, double at, double gain, unsigned seed) {
    NoiseSpec n;
    n.start = at;
    n.held = 0.005;
    n.env = {0.0005, 0.01, 0.3, 0.03};
    n.cutoffFrom = n.cutoffTo = 8500;
    n.resonance = 2.5;
    n.gain = gain;
    n.seed = seed;
    n.wrap = true;
    FilteredNoise(w, n);
}

void Pluck(Wave& w, double at, int midi, double gain) {
    ToneSpec t;
    t.start = at;
    t.held = 0.06;
    t.hzFrom = t.hzTo = NoteHz(midi);
    t.shape = Shape::Triangle;
    t.env = {0.003, 0.08, 0.3, 0.15};
    t.gain = gain;
    t.brightness = 0.4;
    t.wrap = true;
    Tone(w, t);
}

void Lead(Wave& w, double at, double held, int midi, double gain) {
    ToneSpec t;
    t.start = at;
    t.held = held;
    t.hzFrom = t.hzTo = NoteHz(midi);
    // A soft ocarina-like voice: a triangle with a touch of upper harmonics.
    t.shape = Shape::Triangle;
    t.env = {0.015, 0.1, 0.65, 0.14};
    t.gain = gain;
    t.brightness = 0.25;
    t.vibratoHz = 5;
    // Only longer notes waver. In the ambient loop a one-beat note is held for 0.425 s and gets
    // vibrato, while a half-beat note of about 0.21 s stays plain.
    t.vibratoDepth = held > 0.4 ? 0.1 : 0;
    t.wrap = true;
    Tone(w, t);
}

} // namespace

Wave MakeAmbientLoop() {
    constexpr double beat = 0.5;  // 120 bpm
    constexpr double bar = 4 * beat;
    constexpr int bars = 16;
    // Sixteen bars of 2 s make 32 s. The length has to be a whole number of bars, or the beat
    // would stumble at the seam.
    Wave w(kMusicRate, bars * bar);

    const Chord C{60, 64, 67}, G{55, 59, 62}, Am{57, 60, 64}, F{53, 57, 60};
    const std::array<Chord, 8> progression{C, G, Am, F, C, G, F, G};

    // A singable pentatonic tune over eight bars, played twice (second time on bells).
    const std::vector<Step> tune = {
        {76, 1}, {79, 1}, {81, 0.5}, {79, 0.5}, {76, 1},
        {74, 1.5}, {76, 0.5}, {74, 1}, {0, 1},
        {72, 1}, {76, 1}, {81, 1.5}, {79, 0.5},
        {81, 1}, {79, 0.5}, {76, 0.5}, {72, 1}, {0, 1},
        {79, 0.5}, {81, 0.5}, {79, 0.5}, {76, 0.5}, {84, 1}, {81, 1},
        {79, 1}, {74, 1}, {79, 1}, {0, 1},
        {81, 0.5}, {84, 0.5}, {81, 0.5}, {79, 0.5}, {77, 1}, {81, 1},
        {79, 1.5}, {74, 0.5}, {76, 1}, {74, 1},
    };

    // A bar uses six seeds, two for claps and four for hats, so no two noise hits in the loop
    // share one.
    unsigned seed = 100;
    for (int b = 0; b < bars; ++b) {
        // The eight chords run through twice, in step with the two passes of the tune.
        const Chord& chord = progression[b % 8];
        const double t0 = b * bar;
        // Bass: root and fifth, bouncing.
        for (int k = 0; k < 4; ++k) {
            ToneSpec bass;
            bass.start = t0 + k * beat;
            // Hold and release together last 0.355 s of the 0.5 s beat, which leaves a gap before
            // the next bass note.
            bass.held = beat * 0.55;
            // Chords with a low root go down one octave instead of two, which keeps the bass roots
            // close together: 60, 55, 57 and 53 become 36, 43, 33 and 41.
            const int root = chord[0] - 24 + (chord[0] < 57 ? 12 : 0);
            bass.hzFrom = bass.hzTo = NoteHz(k % 2 == 0 ? root : root + 7);
            bass.shape = Shape::Triangle;
            bass.env = {0.005, 0.1, 0.7, 0.08};
            bass.gain = 0.42;
            bass.wrap = true;
            Tone(w, bass);
        }
        // Off-beat chord plucks.
        for (int k = 0; k < 4; ++k)
            for (int note : chord) Pluck(w, t0 + k * beat + beat / 2, note + 12, 0.09);
        // Drums: a light groove that starts gently in the first bar.
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0) Kick(w, t0 + k * beat);
            else Clap(w, t0 + k * beat, seed++);
            Hat(w, t0 + k * beat + beat / 2, 0.12, seed++);
        }
    }

    for (int pass = 0; pass < 2; ++pass) {
        // The steps of the tune add up to 32 beats, or 16 s, so the second pass starts just where
        // the first ends. A changed tune must keep this sum to stay in line with the chords.
        double at = pass * 8 * bar;
        for (const Step& s : tune) {
            if (s.midi > 0) {
                if (pass == 0) Lead(w, at, s.beats * beat * 0.85, s.midi, 0.22);
                else Bell(w, at, NoteHz(s.midi), 0.4, 0.3, true);
            }
            // Rests move the time on as well, without adding a sound.
            at += s.beats * beat;
        }
    }

    // The delay of 0.375 s is three quarters of a beat, so the repeats fall between the beats.
    Echo(w, beat * 0.75, 0.3f, 0.25f, true);
    w.Normalize(0.7f);
    return w;
}

Wave MakeUnderwaterLoop() {
    constexpr double chordLength = 4.0;
    const std::array<Chord, 8> chords{Chord{57, 60, 64}, Chord{53, 57, 60}, Chord{48, 52, 55}, Chord{55, 59, 62},
                                      Chord{57, 60, 64}, Chord{50, 53, 57}, Chord{53, 57, 60}, Chord{52, 55, 59}};
    Wave w(kMusicRate, chords.size() * chordLength);

    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double t0 = c * chordLength;
        for (int note : chords[c]) {
            // Two copies of a note, slightly below and above pitch, beat against each other. For
            // note 57, at 220 Hz, they lie about 2 Hz apart.
            for (double detune : {-0.08, 0.08}) {
                ToneSpec pad;
                pad.start = t0;
                // With its release of 1.8 s the pad lasts 5.3 s, so it fades under the next
                // chord's 1.4 s attack. The last chord fades into the first through the wrap.
                pad.held = chordLength - 0.5;
                pad.hzFrom = pad.hzTo = NoteHz(note) * std::pow(2.0, detune / 12.0);
                pad.shape = Shape::Saw;
                pad.env = {1.4, 0.5, 0.8, 1.8};
                // Six pad voices sound for one chord, so a single one is kept quiet.
                pad.gain = 0.07;
                pad.cutoffHz = 700;
                pad.vibratoHz = 0.3;
                pad.vibratoDepth = 0.05;
                pad.wrap = true;
                Tone(w, pad);
            }
        }
        ToneSpec bass;
        bass.start = t0;
        bass.held = chordLength - 0.3;
        bass.hzFrom = bass.hzTo = NoteHz(chords[c][0] - 12);
        bass.env = {0.6, 0.5, 0.7, 1.0};
        bass.gain = 0.25;
        bass.wrap = true;
        Tone(w, bass);
        // A slow, glassy arpeggio.
        for (int k = 0; k < 4; ++k) {
            // The three chord notes are played upwards two octaves higher, then the lowest again.
            const int note = chords[c][k % 3] + 24;
            Bell(w, t0 + k * 1.0 + 0.5, NoteHz(note), 0.5, 0.12, true);
        }
    }
    // Bubbles rising now and then.
    Noise pick(77);
    for (int i = 0; i < 40; ++i) {
        ToneSpec bubble;
        // Maps the draw from -1..1 to a time anywhere in the loop. A draw of exactly 1 gives the
        // index just past the end, which wraps to the start. The start is drawn before the pitch,
        // and the fixed seed makes the pattern repeatable.
        bubble.start = (pick.Next() + 1) * 0.5 * w.Seconds();
        bubble.held = 0.04;
        const double base = 400 + 350 * (pick.Next() + 1);
        bubble.hzFrom = base;
        bubble.hzTo = base * 2.2;
        bubble.env = {0.003, 0.02, 0.4, 0.05};
        bubble.gain = 0.05;
        bubble.wrap = true;
        Tone(w, bubble);
    }
    Echo(w, 0.45, 0.45f, 0.35f, true);
    w.Normalize(0.6f);
    return w;
}

} // namespace synth
