/*
 * Plays one main clip and any number of one-shots as voices of the current audio device. voice_ is
 * 0 while no main voice is held, and each one-shot is kept with its own volume, so muting can send
 * 0 to the device and unmuting can restore the real value.
 */
#include "audio/SoundSource.h"

#include <algorithm>

void SoundSource::Awake() {
    if (playOnAwake && clip) Play();
}

void SoundSource::OnDestroy() { Stop(); }

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // While muted, the new volume is only stored; SetMute applies it later.
    if (voice_ && !mute_) engine::AudioDevice::Current().SetVolume(voice_, volume_);
}

void SoundSource::SetMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    auto& device = engine::AudioDevice::Current();
    if (voice_) device.SetVolume(voice_, mute_ ? 0.0f : volume_);
    // Ended one-shots are dropped first, so the loop reaches only voices still playing.
    ForgetEndedOneShots();
    for (const auto& shot : oneShots_) device.SetVolume(shot.voice, mute_ ? 0.0f : shot.volume);
}

void SoundSource::Play() {
    auto& device = engine::AudioDevice::Current();
    if (voice_) device.Stop(voice_);
    voice_ = clip ? device.Play(clip, mute_ ? 0.0f : volume_, loop) : 0;
}

void SoundSource::PlayOneShot(const engine::AudioClipPtr& oneShot, float oneShotVolume) {
    if (!oneShot) return;
    ForgetEndedOneShots();
    const float v = std::clamp(oneShotVolume, 0.0f, 1.0f);
    // Keeps the unmuted volume: a one-shot of 0.7 started while muted plays at 0 and rises to 0.7
    // on unmuting.
    oneShots_.push_back({engine::AudioDevice::Current().Play(oneShot, mute_ ? 0.0f : v, false), v});
}

void SoundSource::Stop() {
    auto& device = engine::AudioDevice::Current();
    if (voice_) device.Stop(voice_);
    voice_ = 0;
    for (const auto& shot : oneShots_) device.Stop(shot.voice);
    oneShots_.clear();
}

bool SoundSource::isPlaying() const { return voice_ && engine::AudioDevice::Current().IsPlaying(voice_); }

void SoundSource::ForgetEndedOneShots() {
    auto& device = engine::AudioDevice::Current();
    std::erase_if(oneShots_, [&](const OneShot& s) { return !device.IsPlaying(s.voice); });
}

void SoundSource::Inspect(nlohmann::json& out) const {
    out["clip"] = clip ? clip->Name() : "";
    out["volume"] = volume_;
    out["mute"] = mute_;
    out["loop"] = loop;
    out["playing"] = isPlaying();
}
