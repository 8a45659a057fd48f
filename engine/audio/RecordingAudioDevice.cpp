/*
 * Simulates playback with the clock alone: a voice is a start time, a length and a stopped flag,
 * and whether it plays is worked out when asked. Starts, volume changes and stops are also
 * appended to a log for later reading. One mutex guards voices, log and mute flag, and the private
 * helpers run under the lock their caller took.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

RecordingAudioDevice::RecordingAudioDevice(Clock clock) : clock_(std::move(clock)) {}

// Called with mutex_ held, so a clock passed in must not call back into this device: the mutex is
// not recursive.
double RecordingAudioDevice::Now() const { return clock_ ? clock_() : Time::realtimeAsDouble(); }

// Stores a copy of the voice's state after the change, so a Volume record holds the new volume.
void RecordingAudioDevice::Record(AudioRecord::Action action, Voice voice, const Playing& p) {
    records_.push_back(AudioRecord{action, voice, p.clip, Now(), p.volume, p.loop, p.length});
}

AudioDevice::Voice RecordingAudioDevice::Play(const AudioClipPtr& clip, float volume, bool loop) {
    if (!clip) return 0;
    std::lock_guard lock(mutex_);
    // Forget voices that ended long ago; their ids then just report "not playing".
    if (voices_.size() > 256)
        std::erase_if(voices_, [this](const auto& entry) {
            const Playing& old = entry.second;
            return old.stopped || (!old.loop && Now() >= old.start + old.length);
        });
    const Voice voice = NextVoiceId();
    Playing p{clip->Name(), Now(), clip->Length(), volume, loop, false};
    // Recorded before the move below, which takes the clip name out of p.
    Record(AudioRecord::Action::Play, voice, p);
    voices_[voice] = std::move(p);
    return voice;
}

void RecordingAudioDevice::SetVolume(Voice voice, float volume) {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    // A repeated volume leaves no record; a voice that has ended but is still in the map does get
    // one.
    if (it == voices_.end() || it->second.volume == volume) return;
    it->second.volume = volume;
    Record(AudioRecord::Action::Volume, voice, it->second);
}

void RecordingAudioDevice::Stop(Voice voice) {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return;
    it->second.stopped = true;
    Record(AudioRecord::Action::Stop, voice, it->second);
}

void RecordingAudioDevice::StopAll() {
    std::lock_guard lock(mutex_);
    for (auto& [voice, p] : voices_)
        if (!p.stopped) {
            p.stopped = true;
            Record(AudioRecord::Action::Stop, voice, p);
        }
}

bool RecordingAudioDevice::IsPlaying(Voice voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return false;
    // The end itself counts as over: a clip of 2.5 s started at 10 no longer plays at 12.5.
    return it->second.loop || Now() < it->second.start + it->second.length;
}

float RecordingAudioDevice::PlaybackTime(Voice voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.stopped) return 0;
    const double elapsed = Now() - it->second.start;
    // A loop of 4 s asked 9 s after its start gives 1; the length test keeps a zero length out of
    // fmod.
    if (it->second.loop) return it->second.length > 0 ? static_cast<float>(std::fmod(elapsed, it->second.length)) : 0;
    return elapsed < it->second.length ? static_cast<float>(elapsed) : 0;
}

void RecordingAudioDevice::SetMuted(bool muted) {
    std::lock_guard lock(mutex_);
    // Only the flag changes; voices and records keep the volume that was asked for.
    muted_ = muted;
}

bool RecordingAudioDevice::IsMuted() const {
    std::lock_guard lock(mutex_);
    return muted_;
}

std::vector<AudioRecord> RecordingAudioDevice::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

std::vector<AudioRecord> RecordingAudioDevice::Played() const {
    std::lock_guard lock(mutex_);
    std::vector<AudioRecord> played;
    for (const auto& r : records_)
        if (r.action == AudioRecord::Action::Play) played.push_back(r);
    return played;
}

void RecordingAudioDevice::ClearRecords() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

float RecordingAudioDevice::Volume(Voice voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

} // namespace engine
