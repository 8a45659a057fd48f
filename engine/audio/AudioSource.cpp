/*
 * Plays one main clip and a list of one-shots through the current device, keeping only their voice
 * ids. Effective turns volume, scale and mute into the volume the device gets, so a volume or mute
 * change recomputes it for the sounds under way. Disabling or destroying the source stops them
 * all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

void AudioSource::SetVolume(float volume) {
    const float v = std::clamp(volume, 0.0f, 1.0f);
    if (v == volume_) return;
    volume_ = v;
    ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    ApplyVolumes();
}

void AudioSource::ApplyVolumes() {
    AudioDevice& device = AudioDevice::Current();
    if (voice_) device.SetVolume(voice_, Effective());
    // Ended shots go first, so the loop sets only voices the device still reports as playing.
    ForgetEndedOneShots();
    for (const OneShot& shot : oneShots_) device.SetVolume(shot.voice, Effective(shot.scale));
}

void AudioSource::ForgetEndedOneShots() {
    AudioDevice& device = AudioDevice::Current();
    std::erase_if(oneShots_, [&device](const OneShot& shot) { return !device.IsPlaying(shot.voice); });
}

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Current();
    if (voice_) device.Stop(voice_);
    // Without a clip voice_ becomes 0, so the stopped voice is not asked about again.
    voice_ = clip_ ? device.Play(clip_, Effective(), loop_) : 0;
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
    if (!shot) return;
    // Only negative scales are cut off: 2 at volume 0.4 gives 0.8.
    const float scale = std::max(0.0f, volumeScale);
    ForgetEndedOneShots();
    // The scale is kept beside the voice because later volume changes need it: scale 0.5 at volume
    // 0.8 plays at 0.4, and at volume 0.2 at 0.1.
    if (const auto voice = AudioDevice::Current().Play(shot, Effective(scale), false))
        oneShots_.push_back(OneShot{voice, scale});
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Current();
    if (voice_) device.Stop(voice_);
    voice_ = 0;
    for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ && AudioDevice::Current().IsPlaying(voice_); }

float AudioSource::time() const { return voice_ ? AudioDevice::Current().PlaybackTime(voice_) : 0.0f; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// A source that is switched off falls silent, as does one on a deactivated object.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Inspect(nlohmann::json& out) const {
    out["clip"] = clip_ ? clip_->Name() : std::string();
    out["volume"] = volume_;
    out["loop"] = loop_;
    out["mute"] = mute_;
    out["isPlaying"] = isPlaying();
}

} // namespace engine
