#pragma once
// A sound clip: its name, file and length. The sound device decodes it for
// itself on first play and keeps that with the clip, so headless runs never
// decode a sound; the device may let that go again (a voice clip once it has
// been heard) and decode it anew on the next play.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class AudioClip {
public:
    // What a sound device keeps for a clip (its decoded samples).
    class Decoded {
    public:
        virtual ~Decoded() = default;
    };

    AudioClip(std::string name, std::filesystem::path file, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Reads the clip's length (WAV header, Ogg Vorbis pages, or else the
    // current sound device's decoder); null and a log line when the file
    // cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    float Length() const { return length_; }
    // A device that decoded the clip knows its exact length.
    void SetLength(float seconds) { length_ = seconds; }

    // The device's decoded form, made by `decode` on the first call (under
    // the clip's lock); a clip whose decoding failed is not tried again.
    template <class T, class Decode>
    T* DecodedAs(Decode&& decode) {
        std::lock_guard lock(mutex_);
        if (!decodeTried_) {
            decodeTried_ = true;
            decoded_ = decode(*this);
        }
        return dynamic_cast<T*>(decoded_.get());
    }
    // Drops the decoded form; the next DecodedAs decodes again.
    void ReleaseDecoded();
    bool HasDecoded() const;

private:
    std::string name_;
    std::filesystem::path file_;
    float length_ = 0;
    mutable std::mutex mutex_;
    std::unique_ptr<Decoded> decoded_;
    bool decodeTried_ = false;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
