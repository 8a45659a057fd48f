#include "minigames/AnimationSoundCue.h"

#include "audio/AudioToAnimation.h"

void AnimationSoundCue::Awake() {
    if (!audio) audio = GetComponent<AudioToAnimation>();
}

void AnimationSoundCue::Cue() {
    if (delay <= 0) {
        if (audio) audio->PlayNextAudio();
        return;
    }
    StartTask(PlayLater(delay));
}

engine::Task AnimationSoundCue::PlayLater(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (audio) audio->PlayNextAudio();
}
