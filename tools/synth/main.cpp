// Writes the game's sound set (effects and the two music loops) as WAV files.
//   verapolo-synth OUTPUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/synth/Effects.h"
#include "tools/synth/Music.h"

// Creates the output directory if needed, synthesises effects and loops, and writes each as a WAV
// file named after the clip. The exit code is 2 for wrong usage and 1 when the directory or at
// least one file could not be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: verapolo-synth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "verapolo-synth: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    // Failures are counted instead of ending the run, so one bad file doesn't stop the rest and
    // all failed names are reported.
    int failures = 0;
    auto write = [&](const std::string& name, const synth::Wave& wave) {
        if (!wave.WriteWav(out / (name + ".wav"))) {
            std::fprintf(stderr, "verapolo-synth: cannot write %s.wav\n", name.c_str());
            ++failures;
        }
    };
    for (const auto& effect : synth::MakeEffects()) write(effect.name, effect.wave);
    write("music_ambient", synth::MakeAmbientLoop());
    write("music_underwater", synth::MakeUnderwaterLoop());
    return failures == 0 ? 0 : 1;
}
