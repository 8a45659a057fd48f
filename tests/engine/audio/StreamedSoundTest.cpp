// Music streamed from its file and voice clips that let their samples go:
// WavStream alone, then through SDL's dummy audio driver (a real mixer
// thread, no speakers), reading what the mixer puts out.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/WavStream.h"
#include "engine/backend/sdl/SdlMixerAudioDevice.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// A recognisable sample for every frame, so a stretch of output tells where in the file it came from.
std::int16_t SampleAt(std::size_t frame) { return static_cast<std::int16_t>(static_cast<int>(frame * 7 % 20011) - 10005); }

// 16-bit PCM with SampleAt in every channel; `extraDataByte` leaves half a frame at the end.
void WriteRampWav(const std::filesystem::path& file, int rate, int channels, std::size_t frames, bool extraDataByte = false) {
    const auto dataBytes = static_cast<std::uint32_t>(frames * static_cast<std::size_t>(channels) * 2 + (extraDataByte ? 1 : 0));
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes + 8 + 4);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out << "LIST"; // a chunk the reader must step over
    u32(4);
    out << "INFO";
    out << "data";
    u32(dataBytes);
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) u16(static_cast<std::uint16_t>(SampleAt(f)));
    if (extraDataByte) out.put('\x7f');
}

std::vector<std::int16_t> FillFrames(WavStream& stream, std::size_t frames) {
    std::vector<std::int16_t> out(frames);
    stream.Fill(reinterpret_cast<std::uint8_t*>(out.data()), frames * 2);
    return out;
}

template <class Done>
bool WaitUntil(Done done, double seconds = 5.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Everything the mixer puts out, as it leaves for the (dummy) device.
struct OutputTap {
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    OutputTap() { Mix_SetPostMix(&OutputTap::Take, this); }
    ~OutputTap() { Mix_SetPostMix(nullptr, nullptr); }
    static void Take(void* self, Uint8* stream, int bytes) {
        auto* tap = static_cast<OutputTap*>(self);
        const auto* s = reinterpret_cast<const std::int16_t*>(stream);
        std::lock_guard lock(tap->mutex);
        tap->samples.insert(tap->samples.end(), s, s + bytes / 2);
    }
    std::size_t Size() {
        std::lock_guard lock(mutex);
        return samples.size();
    }
    std::vector<std::int16_t> Copy() {
        std::lock_guard lock(mutex);
        return samples;
    }
};
} // namespace

TEST(WavStream, GoesRoundTheSamplesInWholeFramesAndTakesOnlyItsOwnFormat) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "loop.wav";
    WriteRampWav(file, 32000, 1, 100, /*extraDataByte=*/true);
    auto stream = WavStream::Open(file, 32000, 1, 16);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->DataBytes(), 200u); // the half frame is dropped
    const auto first = FillFrames(*stream, 250);
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], SampleAt(i % 100)) << "frame " << i;
    const auto next = FillFrames(*stream, 60); // on from where it was, across the end again
    for (std::size_t i = 0; i < next.size(); ++i) ASSERT_EQ(next[i], SampleAt((250 + i) % 100)) << "frame " << i;

    struct Refused {
        const char* what;
        int rate, channels;
        std::size_t frames;
    };
    for (const Refused& r : {Refused{"another rate", 44100, 1, 100}, Refused{"stereo", 32000, 2, 100},
                             Refused{"no samples", 32000, 1, 0}}) {
        const auto other = dir.path() / (std::string(r.what) + ".wav");
        WriteRampWav(other, r.rate, r.channels, r.frames);
        EXPECT_EQ(WavStream::Open(other, 32000, 1, 16), nullptr) << r.what;
    }
    // A cut-off file (its data chunk promises more than is there) counts only the samples it holds.
    const auto cut = dir.path() / "cut.wav";
    WriteRampWav(cut, 32000, 1, 32000);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 16000 * 2);
    auto cutStream = WavStream::Open(cut, 32000, 1, 16);
    ASSERT_NE(cutStream, nullptr);
    EXPECT_EQ(cutStream->DataBytes(), 16000u * 2);
    const auto cutClip = AudioClip::Load(cut, "cut");
    ASSERT_NE(cutClip, nullptr);
    EXPECT_NEAR(cutClip->Length(), 0.5f, 1e-4f);

    std::ofstream(dir.path() / "not.wav") << "OggS and more";
    EXPECT_EQ(WavStream::Open(dir.path() / "not.wav", 32000, 1, 16), nullptr);
    EXPECT_EQ(WavStream::Open(dir.path() / "missing.wav", 32000, 1, 16), nullptr);
}

TEST(SdlMixerAudioDevice, LongLoopingMusicIsStreamedFromItsFileSampleForSample) {
    auto device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio driver available";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    if (format != AUDIO_S16LSB || channels != 1) GTEST_SKIP() << "the mixer did not open as 16-bit mono";
    platformtest::TempDir dir;
    const auto file = dir.path() / "music.wav";
    const std::size_t frames = SdlMixerAudioDevice::kStreamFromBytes / 2 + 5000;
    WriteRampWav(file, rate, 1, frames);
    auto music = AudioClip::Load(file, "music");
    ASSERT_NE(music, nullptr);

    OutputTap tap;
    const auto voice = device->Play(music, 1.0f, true);
    ASSERT_TRUE(device->IsPlaying(voice));
    EXPECT_FALSE(music->HasDecoded()); // nothing of it decoded whole
    ASSERT_TRUE(WaitUntil([&] { return tap.Size() > 20000; }));
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    // The output holds the file's samples in order from its first (after any silence before the start).
    const auto out = tap.Copy();
    std::size_t start = 0;
    while (start < out.size() && out[start] == 0) ++start;
    ASSERT_GE(out.size(), start + 16000);
    std::size_t compared = 0;
    for (std::size_t i = start; i < out.size() && compared < 16000; ++i, ++compared)
        ASSERT_EQ(out[i], SampleAt(i - start)) << "output sample " << i;

    // Played once (not looping) it is decoded as before; a short looping effect too.
    const auto once = device->Play(music, 1.0f, false);
    EXPECT_TRUE(device->IsPlaying(once));
    EXPECT_TRUE(music->HasDecoded());
    WriteRampWav(dir.path() / "hum.wav", rate, 1, 3000);
    auto hum = AudioClip::Load(dir.path() / "hum.wav", "hum");
    EXPECT_TRUE(device->IsPlaying(device->Play(hum, 0.5f, true)));
    EXPECT_TRUE(hum->HasDecoded());
}

TEST(SdlMixerAudioDevice, AVoiceClipLetsItsSamplesGoOnceHeardAndIsDecodedAgainOnItsNextPlay) {
    auto device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio driver available";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    platformtest::TempDir dir;
    WriteRampWav(dir.path() / "plop.wav", rate, channels, 2000);
    auto plop = AudioClip::Load(dir.path() / "plop.wav", "plop");
    auto voice = AudioClip::Load(std::filesystem::path(VERAPOLO_SOURCE_DIR) / "tests/engine/audio/data/tone_0_8s.ogg", "tone");
    ASSERT_NE(voice, nullptr);
    ASSERT_NE(plop, nullptr);
    device->SetIdleDecodedBudget(0);

    const auto reading = device->Play(voice, 1.0f, false);
    device->Play(plop, 0.5f, false);
    EXPECT_TRUE(voice->HasDecoded()); // while it plays
    ASSERT_TRUE(WaitUntil([&] { return !device->IsPlaying(reading); }));
    device->Rest();
    EXPECT_FALSE(voice->HasDecoded());
    EXPECT_TRUE(plop->HasDecoded()); // a plain WAV effect stays

    const auto again = device->Play(voice, 1.0f, false);
    EXPECT_TRUE(device->IsPlaying(again));
    EXPECT_TRUE(voice->HasDecoded());
    EXPECT_NEAR(voice->Length(), 0.8f, 0.01f);
    device->Stop(again);
    // Within the budget the last one heard is kept for a while.
    device->SetIdleDecodedBudget(SdlMixerAudioDevice::kIdleDecodedBudget);
    device->Rest();
    EXPECT_TRUE(voice->HasDecoded());
}
