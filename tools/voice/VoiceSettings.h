#pragma once
// How the clips are spoken: a Dutch voice, slower than usual for young
// children, with small gaps between the words, levelled to the same loudness,
// kept as mono Ogg Vorbis.
#include <filesystem>
#include <string>

namespace voice {

struct VoiceSettings {
    std::filesystem::path espeak = "/usr/bin/espeak-ng";
    std::filesystem::path sox = "/usr/bin/sox";
    std::string voice = "nl+f3";
    int wordsPerMinute = 130; // espeak-ng speaks 175 by default
    int pitch = 55;
    int wordGap = 4; // in units of 10 ms
    int sampleRate = 22050; // the synthesiser's own rate
    int quality = 2;        // Vorbis quality: clear speech at about 40 kbit/s

    // Changes whenever a setting that shapes the sound changes, so that the
    // clips made with other settings are made again.
    std::string Fingerprint() const;
};

} // namespace voice
