/*
 * Plays a sound at once or after a delay, through a task that waits and then takes the same path
 * as an immediate cue.
 */
#include "minigames/AnimationSoundCue.h"

#include "audio/AudioManager.h"
#include "audio/AudioToAnimation.h"
#include "engine/audio/AudioSource.h"

void AnimationSoundCue::Awake() {
    if (!audio) audio = GetComponent<AudioToAnimation>();
}

void AnimationSoundCue::Cue() {
    if (delay <= 0) {
        Play();
        return;
    }
    StartTask(PlayLater(delay));
}

void AnimationSoundCue::Play() {
    if (!audio) return;
    // Checked when the sound is due, not when it was cued.
    if (auto* manager = FindObjectOfType<AudioManager>(true))
        if (auto* effects = manager->effectsSource(); effects && effects->isPlaying()) return;
    audio->PlayNextAudio();
}

engine::Task AnimationSoundCue::PlayLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Play();
}
