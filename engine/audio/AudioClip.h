#pragma once
// A sound clip: its name, file and length. The decoded sample data for
// SDL_mixer is made on first play, so headless runs never need a device.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Reads the clip's length (WAV header, or decoding the file); null and a
    // log line when the file cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    float Length() const { return length_; }

    // Decoded for the open SDL_mixer device (Mix_LoadWAV); null when that fails.
    // The length is then taken from the decoded chunk.
    Mix_Chunk* Chunk();

private:
    std::string name_;
    std::filesystem::path file_;
    float length_ = 0;
    std::mutex mutex_;
    Mix_Chunk* chunk_ = nullptr;
    bool chunkTried_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
