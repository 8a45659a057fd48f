/*
 * Keeps the one current device behind a mutex, creating a recording device on first use, and
 * counts voice ids up from 1 so that 0 stays free for "nothing playing".
 */
#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <mutex>

#include "engine/audio/RecordingAudioDevice.h"

namespace engine {
namespace {
std::mutex currentMutex;
std::unique_ptr<AudioDevice> current;
std::atomic<AudioDevice::Voice> nextVoice{1};
} // namespace

AudioDevice::Voice AudioDevice::NextVoiceId() { return nextVoice++; }

AudioDevice& AudioDevice::Current() {
    // The lock covers only the lookup; a reference obtained here must not be used after
    // SetCurrent, which destroys the old device.
    std::lock_guard lock(currentMutex);
    if (!current) current = std::make_unique<RecordingAudioDevice>();
    return *current;
}

void AudioDevice::SetCurrent(std::unique_ptr<AudioDevice> device) {
    std::lock_guard lock(currentMutex);
    current = std::move(device);
}

bool AudioDevice::ReadLength(const std::filesystem::path&, float&) const { return false; }

} // namespace engine
