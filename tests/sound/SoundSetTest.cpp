// The synthesised sound set as the game loads it: every clip present, valid
// 16-bit PCM, not clipped, not silent, and the music loops seamless.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads the game's WAV files straight from the assets folder, without the engine, and judges their
// samples. Both tests go through the same reader, which accepts only mono 16-bit PCM behind a
// plain 44-byte header and reports anything else as a failure. One test then looks at the loudest
// sample of each clip, the other at the step from a loop's end back to its start.
struct Pcm {
    int rate = 0;
    std::vector<std::int16_t> samples;
};

bool ReadWav(const std::filesystem::path& path, Pcm& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    char header[44];
    if (!in.read(header, 44)) return false;
    if (std::string(header, 4) != "RIFF" || std::string(header + 8, 8) != "WAVEfmt ") return false;
    // WAV numbers are little-endian. The casts to unsigned char keep bytes from 0x80 up from
    // turning negative: 0x44 0xAC gives 0xAC44, or 44100.
    auto u16 = [&](int at) { return static_cast<std::uint16_t>(static_cast<unsigned char>(header[at]) | (static_cast<unsigned char>(header[at + 1]) << 8)); };
    auto u32 = [&](int at) { return static_cast<std::uint32_t>(u16(at)) | (static_cast<std::uint32_t>(u16(at + 2)) << 16); };
    if (u16(20) != 1 || u16(22) != 1 || u16(34) != 16) return false;
    out.rate = static_cast<int>(u32(24));
    const std::uint32_t bytes = u32(40);
    out.samples.resize(bytes / 2);
    // False when the file ends before the number of bytes its header promises.
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out.samples.data()), bytes));
}

std::filesystem::path AudioDir() { return std::filesystem::path(VERAPOLO_ASSETS_DIR) / "Audio"; }

} // namespace

TEST(SoundSet, EveryClipIsValidAudibleAndUnclipped) {
    const char* names[] = {"plop1", "plop2", "plop3", "jump1", "jump2", "jump3", "whoosh1", "whoosh2",
                           "whoosh3", "wheel_tick", "gong", "victory", "answer_right", "answer_wrong",
                           "score_tick", "bonus_tile", "cannon_shot", "splash", "music_ambient",
                           "music_underwater"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Pcm pcm;
        // A clip that is missing or in another format ends the whole test here, so the names after
        // it are not checked.
        ASSERT_TRUE(ReadWav(AudioDir() / (std::string(name) + ".wav"), pcm));
        ASSERT_GT(pcm.rate, 8000);
        ASSERT_FALSE(pcm.samples.empty());
        int peak = 0;
        // Taken as int, the lowest sample, -32768, gives 32768 and so fails the clipping check
        // too.
        for (auto s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // 32767 / 8 is 4095 in whole numbers, so the loudest sample must reach at least 4096.
        EXPECT_GT(peak, 32767 / 8) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST(SoundSet, MusicLoopsJoinWithoutAClick) {
    for (const char* name : {"music_ambient", "music_underwater"}) {
        SCOPED_TRACE(name);
        Pcm pcm;
        ASSERT_TRUE(ReadWav(AudioDir() / (std::string(name) + ".wav"), pcm));
        ASSERT_GT(pcm.samples.size(), 100u);
        // The jump from the last sample to the first must look like any other
        // step of the signal, not like a cut.
        double largestStep = 0;
        for (std::size_t i = 1; i < pcm.samples.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(double(pcm.samples[i]) - pcm.samples[i - 1]));
        const double seam = std::fabs(double(pcm.samples.front()) - pcm.samples.back());
        // The limit is relative to the music itself: if its largest step is 800, the seam may be
        // 400 at most.
        EXPECT_LE(seam, largestStep * 0.5);
        // Whole-number division drops the fraction, so a loop of 20.9 s counts as 20 and fails; 21
        // s is the shortest that passes.
        EXPECT_GT(pcm.samples.size() / pcm.rate, 20u) << "a loop this short repeats too often";
    }
}
