/*
 * Plays an animation's clips in turn through the AudioManager, looked up on first use; the index
 * advances even when no manager is found.
 */
#include "audio/AudioToAnimation.h"

#include "audio/AudioManager.h"

AudioManager* AudioToAnimation::Manager() {
    if (!audioManager_) audioManager_ = engine::Object::FindObjectOfType<AudioManager>();
    return audioManager_;
}

void AudioToAnimation::PlayNextAudio() {
    if (mute || audioClips.empty()) return;
    if (index_ >= audioClips.size()) index_ = 0;
    if (AudioManager* manager = Manager()) manager->PlayEffectSound(audioClips[index_], volume);
    index_ += 1;
}
