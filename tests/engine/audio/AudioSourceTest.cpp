/*
 * Checks how an audio source turns its clip, volume, loop and mute settings into calls on the
 * current audio device. The fixture installs a recording device driven by a hand-set clock, and
 * the tests act on sources and then read the device's records. A source's own clip and its
 * one-shots are separate voices that share the source's volume and mute. The device must be
 * installed before a source plays, and the clips are loaded afresh for each test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TempDir.h"

using namespace engine;
using Action = AudioRecord::Action;

namespace {
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        platformtest::WriteWav(dir.path() / "ambient.wav", 22050, 2, 4.0);
        platformtest::WriteWav(dir.path() / "plop1.wav", 22050, 1, 0.25);
        platformtest::WriteWav(dir.path() / "hoeveelis23.wav", 22050, 1, 1.5);
        ambient = AudioClip::Load(dir.path() / "ambient.wav", "ambient");
        plop = AudioClip::Load(dir.path() / "plop1.wav", "plop1");
        voice = AudioClip::Load(dir.path() / "hoeveelis23.wav", "hoeveelis23");
        auto device = std::make_unique<RecordingAudioDevice>([this] { return now; });
        // The plain pointer is taken before ownership moves to the engine's current device; it is
        // only for looking and must not be used once TearDown has replaced that device.
        audio = device.get();
        AudioDevice::SetCurrent(std::move(device));
    }
    void TearDown() override {
        // The engine is reset while the device is still current, so whatever sources do on their
        // way out still finds it.
        Engine::Reset();
        AudioDevice::SetCurrent(nullptr);
    }
    // Sets everything up before any Play, so the first record already carries the wanted volume
    // and loop. Without a clip argument the source has nothing of its own to play.
    AudioSource& Source(const char* name, float volume, AudioClipPtr clip = nullptr, bool loop = false) {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.SetVolume(volume);
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }
    // The last record for this clip with this action.
    AudioRecord Last(const std::string& clip, Action action) const {
        // Later matches overwrite earlier ones. With no match the result is a default record, so a
        // test should look for an action it knows took place.
        AudioRecord found;
        for (const auto& r : audio->Records())
            if (r.clip == clip && r.action == action) found = r;
        return found;
    }

    platformtest::TempDir dir;
    double now = 100.0;
    AudioClipPtr ambient, plop, voice;
    RecordingAudioDevice* audio = nullptr;
};
} // namespace

TEST_F(AudioSourceTest, TwoLoopingTracksKeepTheirOwnVolumesAndOneShotsPlayOnTopOfAClip) {
    auto& ambient1 = Source("Ambient1", 0.0f, ambient, true);
    auto& ambient2 = Source("Ambient2", 0.0f, ambient, true);
    auto& effects = Source("Effects", 0.5f, voice);
    ambient1.Play();
    ambient2.Play();
    ambient1.SetVolume(0.4f);
    effects.Play();
    effects.PlayOneShot(plop, 0.5f);

    const auto played = audio->Played();
    // Voices are listed in the order they started: the two ambient tracks at 0 and 1, the voice
    // clip at 2 and the one-shot at 3.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[3].clip, "plop1");
    EXPECT_FLOAT_EQ(played[3].volume, 0.25f); // source volume × scale
    EXPECT_FALSE(played[3].loop);
    EXPECT_FLOAT_EQ(audio->Volume(played[0].voice), 0.4f);
    EXPECT_FLOAT_EQ(audio->Volume(played[1].voice), 0.0f);
    EXPECT_TRUE(effects.isPlaying()); // the one-shot did not replace the clip

    now += 10.0;
    EXPECT_TRUE(ambient1.isPlaying());
    EXPECT_TRUE(ambient2.isPlaying());
    EXPECT_NEAR(ambient1.time(), 2.0f, 1e-3f); // 10 s into a 4 s loop
    EXPECT_FALSE(effects.isPlaying());          // 1.5 s clip long over
    EXPECT_FLOAT_EQ(voice->Length(), 1.5f);
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndUnmuteRestoresTheVolume) {
    auto& music = Source("Music", 0.4f, ambient, true);
    music.Play();
    music.PlayOneShot(plop, 1.0f);
    music.SetMute(true);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(Last("ambient", Action::Volume).volume, 0.0f);
    EXPECT_FLOAT_EQ(Last("plop1", Action::Volume).volume, 0.0f);

    // Volume changes while muted are kept for later, and new sounds start silent.
    music.SetVolume(0.6f);
    music.PlayOneShot(plop, 0.5f);
    EXPECT_FLOAT_EQ(audio->Played().back().volume, 0.0f);
    EXPECT_FLOAT_EQ(Last("ambient", Action::Volume).volume, 0.0f);

    music.SetMute(false);
    EXPECT_FLOAT_EQ(Last("ambient", Action::Volume).volume, 0.6f);
    // Source volume 0.6 times the second one-shot's scale 0.5 gives 0.3. The first one-shot has
    // scale 1.0 and would get 0.6, so the check relies on the second being updated last.
    EXPECT_FLOAT_EQ(Last("plop1", Action::Volume).volume, 0.3f);
    for (const auto& r : audio->Records()) EXPECT_NE(r.action, Action::Stop) << r.clip; // nothing was stopped
}

TEST_F(AudioSourceTest, PlayRestartsTheClipStopEndsEverythingAndSwitchingOffFallsSilent) {
    auto& effects = Source("Effects", 0.5f, voice);
    effects.Play();
    effects.PlayOneShot(plop);
    // One second is past the 0.25 second one-shot but within the 1.5 second voice clip, so the
    // next Play still has a running voice to stop.
    now += 1.0;
    effects.Play(); // from the start: the first voice-over stops, the one-shot is over anyway
    EXPECT_EQ(Last("hoeveelis23", Action::Stop).voice, audio->Played()[0].voice);
    EXPECT_NEAR(effects.time(), 0.0f, 1e-4f);
    effects.PlayOneShot(plop);
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    // The newest voice is the second one-shot, so its stop record shows that Stop ends one-shots
    // along with the clip.
    EXPECT_EQ(Last("plop1", Action::Stop).voice, audio->Played().back().voice);

    // Without a clip nothing plays.
    auto& empty = Source("Empty", 1.0f);
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());

    auto& music = Source("Music", 0.3f, ambient, true);
    music.playOnAwake = true;
    // The source was added to an active object before playOnAwake was set, so the object is
    // switched off and on to give the flag a moment to act.
    music.gameObject().SetActive(false);
    music.gameObject().SetActive(true); // starts when it becomes active
    EXPECT_TRUE(music.isPlaying());
    music.gameObject().SetActive(false);
    EXPECT_FALSE(music.isPlaying());
}
