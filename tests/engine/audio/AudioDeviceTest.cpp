/*
 * Plays, changes and stops clips on two audio devices and checks what each reports. The recording
 * device reads its time from a function the test supplies, so positions and ends can be checked to
 * the exact moment by assigning to a variable. The SDL mixer runs in real time, so there the
 * checks keep to which voices are playing and how long the decoded clips are. Both tests take
 * their clips from WAV files written to a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backend/sdl/SdlMixerAudioDevice.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
// The folder is declared before the clips, so it is destroyed after them and the files exist for
// as long as a clip may read them. The voice lasts 0.5 seconds and the ambient sound 2 seconds;
// the tests' expected times follow from these.
struct Clips {
    platformtest::TempDir dir;
    AudioClipPtr voice, ambient;
    Clips() {
        platformtest::WriteWav(dir.path() / "hoeveelis23.wav", 22050, 1, 0.5);
        platformtest::WriteWav(dir.path() / "ambient.wav", 44100, 2, 2.0);
        voice = AudioClip::Load(dir.path() / "hoeveelis23.wav", "hoeveelis23");
        ambient = AudioClip::Load(dir.path() / "ambient.wav", "ambient");
    }
};
} // namespace

TEST(RecordingAudioDevice, ClipsPlayForTheirLengthOnTheClockAndEveryActionIsRecorded) {
    Clips clips;
    ASSERT_NE(clips.voice, nullptr);
    double now = 10.0;
    // The clock is captured by reference, so each later assignment to now moves the device's time.
    RecordingAudioDevice device([&] { return now; });

    const auto ambient1 = device.Play(clips.ambient, 0.0f, true);
    const auto ambient2 = device.Play(clips.ambient, 0.5f, true);
    const auto voice = device.Play(clips.voice, 1.0f, false);
    now = 10.4;
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_NEAR(device.PlaybackTime(voice), 0.4f, 1e-4f);
    device.SetVolume(ambient1, 0.4f);
    now = 10.5;
    EXPECT_FALSE(device.IsPlaying(voice)); // exactly its length
    now = 15.0;
    EXPECT_TRUE(device.IsPlaying(ambient1)); // looping outlives its length
    // Started at 10.0 and read at 15.0: 5 seconds into a 2 second loop is two full rounds and 1
    // second.
    EXPECT_NEAR(device.PlaybackTime(ambient1), 1.0f, 1e-4f);
    device.Stop(ambient2);
    EXPECT_FALSE(device.IsPlaying(ambient2));
    EXPECT_EQ(device.Volume(ambient1), 0.4f);

    const auto records = device.Records();
    // Three plays, one volume change and one stop. The voice that ran out at 10.5 adds no record,
    // which is why the volume change sits at index 3 and the stop at index 4.
    ASSERT_EQ(records.size(), 5u);
    using A = AudioRecord::Action;
    EXPECT_EQ(records[2].action, A::Play);
    EXPECT_EQ(records[2].clip, "hoeveelis23");
    EXPECT_EQ(records[2].time, 10.0);
    EXPECT_EQ(records[2].volume, 1.0f);
    EXPECT_FALSE(records[2].loop);
    EXPECT_NEAR(records[2].length, 0.5f, 1e-4f);
    EXPECT_EQ(records[3].action, A::Volume);
    EXPECT_EQ(records[3].time, 10.4);
    EXPECT_EQ(records[4].action, A::Stop);
    EXPECT_EQ(records[4].voice, ambient2);
    EXPECT_EQ(device.Played().size(), 3u);
}

TEST(SdlMixerAudioDevice, LoopsAndOneShotsPlayOnTheirOwnChannels) {
    // The test environment selects SDL's dummy audio driver: a real mixer, no speakers.
    auto device = SdlMixerAudioDevice::Open();
    if (!device) GTEST_SKIP() << "no SDL audio driver available";
    Clips clips;
    const auto ambient1 = device->Play(clips.ambient, 0.2f, true);
    const auto ambient2 = device->Play(clips.ambient, 0.0f, true);
    std::vector<AudioDevice::Voice> shots;
    for (int i = 0; i < 20; ++i) shots.push_back(device->Play(clips.voice, 0.5f, false)); // more than the first channels
    // This has to run within the half second a shot lasts, since the mixer does not wait for the
    // test.
    for (auto v : shots) EXPECT_TRUE(device->IsPlaying(v));
    EXPECT_TRUE(device->IsPlaying(ambient1));
    EXPECT_TRUE(device->IsPlaying(ambient2));
    EXPECT_NEAR(clips.voice->Length(), 0.5f, 0.01f); // now from the decoded chunk
    // Ogg Vorbis decodes for the mixer too.
    auto music = AudioClip::Load(std::filesystem::path(VERAPOLO_SOURCE_DIR) / "tests/engine/audio/data/tone_0_8s.ogg", "music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(device->IsPlaying(device->Play(music, 0.5f, true)));
    EXPECT_NEAR(music->Length(), 0.8f, 0.01f);
    device->Stop(ambient1);
    EXPECT_FALSE(device->IsPlaying(ambient1));
    EXPECT_TRUE(device->IsPlaying(ambient2));
    device->StopAll();
    EXPECT_FALSE(device->IsPlaying(ambient2));
}
