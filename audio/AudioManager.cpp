/*
 * Runs the sound through five sources on its own object, made in Start or by a play, mute or fade
 * call that finds one missing. A loaded scene chooses target volumes for the two ambient tracks,
 * and a task held in fade_ moves them there frame by frame. A voice clip fades the music to 0 and
 * leaves a second task, held in restore_, to wait out the clip and start the fade back. While
 * ducked_ is set, the recorded volumes are not overwritten.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <exception>

#include "core/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"

engine::AudioClipPtr AudioManager::Pick(const std::vector<engine::AudioClipPtr>& list) {
    if (list.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: with 3 clips the index is 0, 1 or 2.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

engine::AudioClipPtr AudioManager::plop() const { return Pick(plopList); }
engine::AudioClipPtr AudioManager::jump() const { return Pick(jumpList); }
engine::AudioClipPtr AudioManager::whoosh() const { return Pick(whooshList); }

void AudioManager::Awake() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe([this](const std::string& s) { OnSceneLoad(s); });
    auto& preferences = engine::Preferences::Shared();
    // Stores "on" only where no choice exists yet, before Start reads both keys; 0 means muted.
    if (!preferences.HasKey(kSoundEffectsKey)) preferences.SetInt(kSoundEffectsKey, 1);
    if (!preferences.HasKey(kMusicKey)) preferences.SetInt(kMusicKey, 1);
}

void AudioManager::Start() {
    AddAllAudioSources();
    auto& preferences = engine::Preferences::Shared();
    MuteFX(preferences.GetInt(kSoundEffectsKey) == 0);
    MuteMusic(preferences.GetInt(kMusicKey) == 0);
}

void AudioManager::OnDestroy() { sceneLoaded_.Reset(); }

engine::AudioSource& AudioManager::AddSource(float startVolume, engine::AudioClipPtr clip, bool loop, bool playAwake,
                                     bool playImmidiate) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetVolume(startVolume);
    source.SetClip(std::move(clip));
    source.SetLoop(loop);
    source.playOnAwake = playAwake;
    if (playImmidiate) source.Play();
    return source;
}

// Replaces all sources at once. The old ones are stopped before their destruction is requested,
// and those already on their way out are skipped.
void AudioManager::AddAllAudioSources() {
    for (engine::AudioSource* old : gameObject().GetComponents<engine::AudioSource>()) {
        if (old->IsDestroyRequested()) continue;
        old->Stop();
        engine::Object::Destroy(old);
    }
    // Both tracks play from the start at volume 0, so a fade only has to move the volume to make
    // them heard.
    ambient1_ = &AddSource(0, ambient, true, false, true);
    ambient2_ = &AddSource(0, ambient, true, false, true);
    button_ = &AddSource(0.5f);
    effects_ = &AddSource(0.5f);
    // The voice source follows neither mute switch.
    text_ = &AddSource(1.0f);
    // New sources start unmuted; the current choice carries over.
    ambient1_->SetMute(isMuteMusic);
    ambient2_->SetMute(isMuteMusic);
    button_->SetMute(isMuteFX);
    effects_->SetMute(isMuteFX);
}

void AudioManager::EnsureSources() {
    // One missing source is enough to rebuild all five, which puts the ambient volumes back to 0.
    if (!ambient1_ || !ambient2_ || !button_ || !effects_ || !text_) AddAllAudioSources();
}

void AudioManager::MuteFX(bool mute) {
    EnsureSources();
    effects_->SetMute(mute);
    button_->SetMute(mute);
    isMuteFX = mute;
    engine::Preferences::Shared().SetInt(kSoundEffectsKey, mute ? 0 : 1);
}

void AudioManager::MuteMusic(bool mute) {
    EnsureSources();
    ambient1_->SetMute(mute);
    ambient2_->SetMute(mute);
    isMuteMusic = mute;
    engine::Preferences::Shared().SetInt(kMusicKey, mute ? 0 : 1);
}

void AudioManager::OnSceneLoad(const std::string& sceneName) {
    try {
        if (sceneName == SceneNames::MINIGAME_FISH) {
            // The second track changes its clip first, so the fade then raises the new one to 0.5
            // while the first sinks to 0.1.
            SetAmbient2Sound(fishAmbient);
            FadeMusic(0.1f, 0.5f, 5);
        } else if (sceneName == SceneNames::MINIGAME_SQUID || sceneName == SceneNames::MINIGAME_CANNON ||
                   sceneName == SceneNames::GAME || sceneName == SceneNames::GAMEAR ||
                   sceneName == SceneNames::MAINMENU) {
            FadeMusic(0.4f, 0, 5);
        } else if (sceneName != SceneNames::BIGBANG) {
            FadeMusic(0, 0, 5);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : AudioManager - OnSceneLoad : ") + e.what());
    }
}

void AudioManager::FadeMusic(float target1, float target2, float fadeLength) {
    // A fade asked for from outside sets new volumes: no voice clip's duck
    // is to be undone any more.
    ducked_ = false;
    StartFade(target1, target2, fadeLength, false);
}

void AudioManager::StartFade(float target1, float target2, float fadeLength, bool endsDuck) {
    AmbientCheck();
    // Two running fades would both write the volumes each frame, so the old one ends first.
    StopTask(fade_);
    fade_ = StartTask(MusicFade(target1, target2, fadeLength, endsDuck));
}

// Uses both sources unchecked; callers make sure that they exist.
void AudioManager::SetAmbientVolumes(float v1, float v2) {
    ambient1_->SetVolume(v1);
    ambient2_->SetVolume(v2);
    currentAmbient1Volume = v1;
    currentAmbient2Volume = v2;
}

engine::Task AudioManager::MusicFade(float target1, float target2, float fadeLength, bool endsDuck) {
    // Each step starts from the current volume, so the volume nears its
    // target fast at first and then slower; ambient 1 decides the end.
    bool failed = false;
    try {
        float progress = 0;
        while (progress < 1) {
            // The task sleeps between frames, and a source can disappear meanwhile.
            if (!ambient1_ || !ambient2_) throw std::runtime_error("an ambient source is gone");
            const float f = std::clamp(progress, 0.0f, 1.0f);
            const float v1 = std::lerp(ambient1_->volume(), target1, f);
            const float v2 = std::lerp(ambient2_->volume(), target2, f);
            SetAmbientVolumes(v1, v2);
            // With a 5 s fade and frames of 0.1 s, progress grows by 0.02: ambient 1 going from
            // 0.4 to 0 takes the values 0.4, 0.392, 0.376. A length of 0 leaves the loop after one
            // pass.
            progress += fadeLength > 0 ? engine::Time::deltaTime() / fadeLength : 1.0f;
            // Closer than 0.01 counts as arrived; the assignment after the loop sets both tracks
            // to their exact targets.
            if (std::abs(target1 - ambient1_->volume()) < 0.01f) break;
            co_await engine::NextFrame{};
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : AudioManager - MusicFade : ") + e.what());
        failed = true;
    }
    // Makes new sources after a failure, so that the final volumes still have something to act on.
    if (failed) AmbientCheck();
    if (ambient1_ && ambient2_) SetAmbientVolumes(target1, target2);
    // Only a fade back that reached its end undoes the duck; one cut short by
    // the next clip leaves it standing.
    if (endsDuck) ducked_ = false;
}

void AudioManager::MusicFadeDelayed(float delay, float target1, float target2, float fadeLength) {
    restore_ = StartTask(MusicFadeDelayedTask(delay, target1, target2, fadeLength));
}

engine::Task AudioManager::MusicFadeDelayedTask(float delay, float target1, float target2, float fadeLength) {
    co_await engine::WaitForSeconds{delay};
    // From here the fade back belongs to fade_, so stopping restore_ no longer ends it; only
    // another StartFade does.
    StartFade(target1, target2, fadeLength, true);
}

void AudioManager::SetAmbient2Sound(const engine::AudioClipPtr& clip) {
    if (!ambient2_) return;
    ambient2_->SetClip(clip);
    ambient2_->Play();
}

void AudioManager::AmbientCheck() {
    if (!ambient1_ || !ambient2_) AddAllAudioSources();
}

void AudioManager::PlayButtonClick(engine::AudioClipPtr clip, float volume) {
    EnsureSources();
    if (!clip) clip = plop();
    button_->SetClip(std::move(clip));
    button_->SetVolume(volume);
    button_->Play();
}

void AudioManager::PlayEffectSound(const engine::AudioClipPtr& clip, float volume) {
    EnsureSources();
    effects_->SetClip(clip);
    effects_->SetVolume(volume);
    effects_->Play();
}

void AudioManager::PlayEffectSoundOneShot(const engine::AudioClipPtr& clip, float volume) {
    EnsureSources();
    effects_->PlayOneShot(clip, volume);
}

void AudioManager::PlayTextSound(const engine::AudioClipPtr& clip) {
    // A fade back still waiting from the previous clip would raise the music in the middle of this
    // one.
    StopTask(restore_);
    if (!ducked_) {
        AmbientCheck();
        previousAmient1Volume = ambient1_->volume();
        previousAmient2Volume = ambient2_->volume();
        ducked_ = true;
    }
    // Still ducked from an earlier clip, its fade back perhaps begun: the
    // volumes recorded then stay the ones to return to, never a faded one.
    StartFade(0, 0, 0.5f, false);
    EnsureSources();
    text_->SetClip(clip);
    text_->Play();
    // Waits for the clip's length plus one second: a 3 s clip starts the 5 s fade back after 4 s,
    // a null clip after 1 s.
    MusicFadeDelayed((clip ? clip->Length() : 0) + 1.0f, previousAmient1Volume, previousAmient2Volume, 5);
}

void AudioManager::StopTextSound() {
    // The fade back stays scheduled, so the music returns at the time set for the whole clip.
    if (text_) text_->Stop();
}
