/*
 * Gives tests a directory of their own and fills it with small valid files. TempDir makes a
 * randomly named directory and removes it with its contents when it goes out of scope, so it must
 * outlive whatever uses its files. The text, WAV and PNG writers create the parent directories
 * first, so a test can name a nested path directly.
 */
#pragma once
// A fresh directory per test, removed afterwards, and small file writers.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace platformtest {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep tests running at the same time apart.
        path_ = std::filesystem::temp_directory_path() / ("verapolo-platform-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error code overload does not throw on a failed removal; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    // Binary on both sides, so line ends come back exactly as written.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 16-bit PCM WAV of silence.
inline void WriteWav(const std::filesystem::path& file, int sampleRate, int channels, double seconds) {
    std::filesystem::create_directories(file.parent_path());
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * sampleRate);
    // Two bytes per sample: half a second at 8000 Hz mono is 4000 frames and 8000 bytes.
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(file, std::ios::binary);
    // Writes the number's bytes as they lie in memory; WAV wants the lowest byte first, so this
    // relies on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size leaves out the first 8 of the 44 header bytes: 8000 data bytes give 8036.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out << "data";
    u32(dataBytes);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

inline void WritePng(const std::filesystem::path& file, int w, int h, SDL_Color color) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // The colour is mapped through the surface's own format, so its bytes land in the order the
    // surface expects.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, color.r, color.g, color.b, color.a));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

} // namespace platformtest
