#pragma once
// Plays all sound: two looping background tracks faded per scene, button
// clicks, effects and the read-aloud voice clips. While a voice clip plays
// the music is ducked and faded back afterwards, to the volumes from before
// the first clip of a run of clips (also when a clip starts while the music
// is fading back). Music and effects can be
// muted; the choice is kept in the preferences "Music" and "SoundEffects".
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class AudioManager : public engine::Component {
public:
    // ---- configured ----
    engine::AudioClipPtr ambient;
    engine::AudioClipPtr fishAmbient;
    std::vector<engine::AudioClipPtr> plopList;
    std::vector<engine::AudioClipPtr> jumpList;
    std::vector<engine::AudioClipPtr> whooshList;

    bool isMuteFX = false;
    bool isMuteMusic = false;

    // A random element of each list (null for an empty list).
    engine::AudioClipPtr plop() const;
    engine::AudioClipPtr jump() const;
    engine::AudioClipPtr whoosh() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    engine::AudioSource& AddSource(float startVolume = 1.0f, engine::AudioClipPtr clip = nullptr, bool loop = false,
                           bool playAwake = false, bool playImmidiate = false);
    void AddAllAudioSources();
    void MuteFX(bool mute);
    void MuteMusic(bool mute);
    void OnSceneLoad(const std::string& sceneName);
    void FadeMusic(float target1, float target2, float fadeLength = 5.0f);
    void MusicFadeDelayed(float delay, float target1, float target2, float fadeLength = 5.0f);
    void SetAmbient2Sound(const engine::AudioClipPtr& clip);
    void AmbientCheck();
    void PlayButtonClick(engine::AudioClipPtr clip = nullptr, float volume = 0.5f);
    void PlayEffectSound(const engine::AudioClipPtr& clip, float volume = 0.5f);
    void PlayEffectSoundOneShot(const engine::AudioClipPtr& clip, float volume = 0.5f);
    void PlayTextSound(const engine::AudioClipPtr& clip);
    void StopTextSound();

    // The sources, for the settings panel and tests; null until created.
    engine::AudioSource* ambient1Source() const { return ambient1_.get(); }
    engine::AudioSource* ambient2Source() const { return ambient2_.get(); }
    engine::AudioSource* buttonSource() const { return button_.get(); }
    engine::AudioSource* effectsSource() const { return effects_.get(); }
    engine::AudioSource* textSource() const { return text_.get(); }
    bool IsFading() const { return fade_.IsRunning(); }
    bool IsRestorePending() const { return restore_.IsRunning(); }

    static constexpr const char* kSoundEffectsKey = "SoundEffects";
    static constexpr const char* kMusicKey = "Music";

private:
    engine::Task MusicFade(float target1, float target2, float fadeLength, bool endsDuck);
    void StartFade(float target1, float target2, float fadeLength, bool endsDuck);
    engine::Task MusicFadeDelayedTask(float delay, float target1, float target2, float fadeLength);
    void EnsureSources();
    void SetAmbientVolumes(float v1, float v2);
    static engine::AudioClipPtr Pick(const std::vector<engine::AudioClipPtr>& list);

    engine::Ref<engine::AudioSource> ambient1_, ambient2_, button_, effects_, text_;
    float currentAmbient1Volume = 0.5f;
    float currentAmbient2Volume = 0.5f;
    float previousAmient1Volume = 0;
    float previousAmient2Volume = 0;
    // From a voice clip's duck until its fade back has reached the recorded
    // volumes: a fade back in progress still counts as ducked.
    bool ducked_ = false;
    engine::TaskHandle fade_;
    engine::TaskHandle restore_;
    engine::Subscription sceneLoaded_;
};
