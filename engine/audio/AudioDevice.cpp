#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <mutex>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SdlMixerAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex currentMutex;
std::unique_ptr<AudioDevice> current;
std::atomic<AudioDevice::Voice> nextVoice{1};
} // namespace

AudioDevice::Voice AudioDevice::NextVoiceId() { return nextVoice++; }

AudioDevice& AudioDevice::Current() {
    std::lock_guard lock(currentMutex);
    if (!current) current = std::make_unique<RecordingAudioDevice>();
    return *current;
}

void AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    std::lock_guard lock(currentMutex);
    current = std::move(device);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDesktop() {
    if (auto mixer = SdlMixerAudioDevice::Open()) return mixer;
    Log::Info("Audio: no sound device, recording sounds instead");
    return std::make_unique<RecordingAudioDevice>();
}

} // namespace engine
