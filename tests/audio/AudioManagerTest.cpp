// Music per scene with fades on the virtual clock, ducking under voice clips,
// mute preferences, and the sound helpers of animations, buttons and toggles.
#include <map>

#include "audio/AudioToAnimation.h"
#include "audio/AudioToButton.h"
#include "audio/AudioToToggle.h"
#include "core/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "support/GameFixture.h"

namespace gametest {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

class AudioManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartManagers();
        Frames(1);  // Start has made the sources
        ASSERT_NE(audioManager->ambient1Source(), nullptr);
    }
    engine::AudioClipPtr MakeClip(const std::string& name, float seconds) {
        const auto file = dir / "clips" / (name + ".wav");
        WriteWav(file, seconds);
        return engine::AudioClip::Load(file, name);
    }
    float A1() const { return audioManager->ambient1Source()->volume(); }
    float A2() const { return audioManager->ambient2Source()->volume(); }
    static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Sets both music volumes at once (a fade over no time ends on its next frame).
    void SetMusic(float v1, float v2) {
        audioManager->FadeMusic(v1, v2, 0);
        Frames(2);
        ASSERT_FLOAT_EQ(A1(), v1);
        ASSERT_FLOAT_EQ(A2(), v2);
    }
    int PlaysOf(const std::string& clip) const {
        int n = 0;
        for (const auto& r : audio->Played()) n += r.clip == clip ? 1 : 0;
        return n;
    }
};

TEST_F(AudioManagerTest, FirstStartSwitchesMusicAndEffectsOn) {
    auto& prefs = engine::Preferences::Shared();
    EXPECT_EQ(prefs.GetInt(AudioManager::kSoundEffectsKey, -1), 1);
    EXPECT_EQ(prefs.GetInt(AudioManager::kMusicKey, -1), 1);
    EXPECT_FALSE(audioManager->isMuteMusic);
    EXPECT_FALSE(audioManager->isMuteFX);
    EXPECT_EQ(PlaysOf("music_ambient"), 2);
    EXPECT_TRUE(audioManager->ambient1Source()->isPlaying());
    EXPECT_TRUE(audioManager->ambient1Source()->loop());
}

TEST_F(AudioManagerTest, MutedMusicIsSilentAtOnceButVoiceStillPlays) {
    SetMusic(0.4f, 0.2f);
    audioManager->MuteMusic(true);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(AudioManager::kMusicKey, -1), 0);
    for (const auto& r : audio->Records()) {
        if (r.clip == "music_ambient" && r.action == engine::AudioRecord::Action::Play) {
            EXPECT_FLOAT_EQ(audio->Volume(r.voice), 0.0f);
        }
    }

    audioManager->MuteFX(true);
    EXPECT_EQ(engine::Preferences::Shared().GetInt(AudioManager::kSoundEffectsKey, -1), 0);
    audioManager->PlayTextSound(MakeClip("hallo", 1.0f));
    EXPECT_TRUE(audioManager->textSource()->isPlaying());
    EXPECT_FALSE(audioManager->textSource()->mute());
    EXPECT_TRUE(audioManager->effectsSource()->mute());

    // The next start reads the choice back.
    engine::Engine::Reset();
    db = nullptr;
    StartManagers();
    Frames(1);
    EXPECT_TRUE(audioManager->isMuteMusic);
    EXPECT_TRUE(audioManager->ambient1Source()->mute());
    EXPECT_TRUE(audioManager->buttonSource()->mute());
}

TEST_F(AudioManagerTest, MusicPerScene) {
    struct Case {
        const char* scene;
        float a1, a2;
    };
    const Case cases[] = {
        {SceneNames::GAME, 0.4f, 0.0f},          {SceneNames::EXERCISE, 0.0f, 0.0f},
        {SceneNames::MAINMENU, 0.4f, 0.0f},      {SceneNames::MINIGAME_FISH, 0.1f, 0.5f},
        {SceneNames::GAMEAR, 0.4f, 0.0f},        {SceneNames::VERSIONCHECK, 0.0f, 0.0f},
        {SceneNames::MINIGAME_CANNON, 0.4f, 0.0f}, {SceneNames::LOGIN, 0.0f, 0.0f},
    };
    SetMusic(0.25f, 0.25f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        audioManager->OnSceneLoad(c.scene);
        Seconds(5.2f);
        EXPECT_FALSE(audioManager->IsFading());
        EXPECT_FLOAT_EQ(A1(), c.a1);
        EXPECT_FLOAT_EQ(A2(), c.a2);
    }
    // Ambient 2 keeps the fish track after the fish minigame.
    ASSERT_TRUE(audioManager->ambient2Source()->clip());
    EXPECT_EQ(audioManager->ambient2Source()->clip()->Name(), "music_underwater");
    EXPECT_TRUE(audioManager->ambient2Source()->isPlaying());

    audioManager->OnSceneLoad(SceneNames::BIGBANG);
    EXPECT_FALSE(audioManager->IsFading());
    EXPECT_FLOAT_EQ(A1(), 0.0f);
}

TEST_F(AudioManagerTest, FadeTakesItsTimeAndEndsExactlyOnTarget) {
    SetMusic(0.4f, 0.3f);
    audioManager->OnSceneLoad(SceneNames::EXERCISE);
    Seconds(0.5f);
    EXPECT_TRUE(audioManager->IsFading());
    EXPECT_GT(A1(), 0.01f);
    EXPECT_LT(A1(), 0.4f);
    Seconds(4.7f);
    EXPECT_FALSE(audioManager->IsFading());
    EXPECT_FLOAT_EQ(A1(), 0.0f);
    EXPECT_FLOAT_EQ(A2(), 0.0f);
}

TEST_F(AudioManagerTest, FadeAlreadyOnTargetEndsInItsFirstFrame) {
    SetMusic(0.3f, 0.1f);
    audioManager->FadeMusic(0.3f, 0.8f, 5);
    EXPECT_FALSE(audioManager->IsFading());
    EXPECT_FLOAT_EQ(A2(), 0.8f);  // ambient 1 decides the end; ambient 2 jumps
}

TEST_F(AudioManagerTest, VoiceClipsDuckTheMusicAndTheLastOneRestoresIt) {
    SetMusic(0.4f, 0.2f);
    audioManager->PlayTextSound(MakeClip("eerste", 3.0f));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(A1(), 0.0f);
    EXPECT_FLOAT_EQ(A2(), 0.0f);

    // A second clip at 1 s, 1 s long: its restore replaces the first one's.
    Seconds(0.4f);
    audioManager->PlayTextSound(MakeClip("tweede", 1.0f));
    EXPECT_EQ(audioManager->textSource()->clip()->Name(), "tweede");
    Seconds(1.9f);  // 2.9 s: 1 s after the second clip has not yet passed
    EXPECT_TRUE(audioManager->IsRestorePending());
    EXPECT_LE(A1(), 0.01f);
    Seconds(0.4f);  // 3.3 s: fading back, well before the first clip's restore at 4 s
    EXPECT_FALSE(audioManager->IsRestorePending());
    EXPECT_GT(A1(), 0.01f);
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(A1(), 0.4f);  // the volumes from before the first clip
    EXPECT_FLOAT_EQ(A2(), 0.2f);
}

// A clip that starts while the music fades back after an earlier one: the
// music returns to its volume from before the first clip, whatever the frame
// time. (Recording the partly faded volume left it at 0.016 or even 0.)
TEST_F(AudioManagerTest, AClipDuringTheFadeBackRestoresTheVolumeFromBeforeTheFirstClip) {
    struct Case {
        float frame;
        float secondAfterRestore;  // when the second clip starts, after the fade back began
        bool firstClipMissing;     // a missing clip (null) restores after 1 s
    };
    for (const Case c : {Case{1 / 30.f, 0.1f, false}, Case{1 / 60.f, 0.1f, false}, Case{1 / 144.f, 0.1f, false},
                         Case{0.1f, 0.1f, false}, Case{1 / 30.f, 0.0f, true}, Case{1 / 60.f, 0.0f, true},
                         Case{0.05f, 0.0f, true}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + (c.firstClipMissing ? " missing clip" : ""));
        SetMusic(0.4f, 0.2f);
        const float firstLength = c.firstClipMissing ? 0.0f : 1.0f;
        audioManager->PlayTextSound(c.firstClipMissing ? nullptr : MakeClip("eerste", firstLength));
        // The restore begins firstLength + 1 s later; step up to the frame where it does.
        float t = 0;
        while (audioManager->IsRestorePending()) {
            Frames(1, c.frame);
            t += c.frame;
            ASSERT_LT(t, 10.0f);
        }
        for (float waited = 0; waited + c.frame / 2 < c.secondAfterRestore; waited += c.frame) Frames(1, c.frame);
        audioManager->PlayTextSound(MakeClip("tweede", 0.5f));
        Frames(static_cast<int>(9.0f / c.frame), c.frame);
        EXPECT_NEAR(A1(), 0.4f, 1e-4f);
        EXPECT_NEAR(A2(), 0.2f, 1e-4f);
    }
}

TEST_F(AudioManagerTest, AnimationSoundsCycleInOrder) {
    auto& object = engine::GameObject::Create("Wheel");
    auto& helper = object.AddComponent<AudioToAnimation>();
    helper.audioClips = {MakeClip("a", 0.1f), MakeClip("b", 0.1f), MakeClip("c", 0.1f)};
    std::string order;
    for (int i = 0; i < 5; ++i) {
        helper.PlayNextAudio();
        order += audioManager->effectsSource()->clip()->Name();
    }
    EXPECT_EQ(order, "abcab");
    helper.mute = true;
    helper.PlayNextAudio();
    EXPECT_EQ(PlaysOf("c"), 1);
}

TEST_F(AudioManagerTest, ButtonAndToggleClicks) {
    auto& buttonObject = engine::GameObject::Create("Button");
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& onButton = buttonObject.AddComponent<AudioToButton>();
    onButton.customClickAudio = MakeClip("klik", 0.1f);
    onButton.volume = 0.7f;
    auto& plainObject = engine::GameObject::Create("Plain");
    auto& plain = plainObject.AddComponent<engine::Button>();
    plainObject.AddComponent<AudioToButton>();

    struct Case {
        AudioToToggle::state trigger;
        bool value;
        bool plays;
    };
    const Case cases[] = {
        {AudioToToggle::state::Always, true, true}, {AudioToToggle::state::Always, false, true},
        {AudioToToggle::state::On, true, true},     {AudioToToggle::state::On, false, false},
        {AudioToToggle::state::Off, true, false},   {AudioToToggle::state::Off, false, true},
    };
    std::vector<engine::Toggle*> toggles;
    const auto tick = MakeClip("tik", 0.1f);
    for (const Case& c : cases) {
        auto& o = engine::GameObject::Create("Toggle");
        auto& toggle = o.AddComponent<engine::Toggle>();
        toggle.SetIsOnWithoutNotify(!c.value);
        auto& helper = o.AddComponent<AudioToToggle>();
        helper.trigger = c.trigger;
        helper.customClickAudio = tick;
        toggles.push_back(&toggle);
    }
    Frames(1);  // the helpers bind in Start

    button.Press();
    EXPECT_EQ(audioManager->buttonSource()->clip()->Name(), "klik");
    EXPECT_FLOAT_EQ(audioManager->buttonSource()->volume(), 0.7f);
    plain.Press();
    EXPECT_EQ(audioManager->buttonSource()->clip()->Name().rfind("plop", 0), 0u);
    EXPECT_FLOAT_EQ(audioManager->buttonSource()->volume(), 0.5f);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int before = PlaysOf("tik");
        toggles[i]->SetIsOn(cases[i].value);
        EXPECT_EQ(PlaysOf("tik") - before, cases[i].plays ? 1 : 0) << "case " << i;
    }
}

} // namespace
} // namespace gametest
