#pragma once
// Picture files. Decoding and encoding belong to the platform: the SDL backend
// implements these with SDL_image (backend/sdl/SdlPictureFile.cpp), so the
// render layer names no library.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct PixelImage;

class PictureFile {
public:
    struct Decoded {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba; // R, G, B, A bytes, rows top to bottom
        std::string error;              // why it could not be read; empty on success
    };
    // PNG, SVG and whatever else the platform reads.
    static Decoded Read(const std::filesystem::path& file);
    // Writes the image as PNG; false (logged) when it cannot.
    static bool WritePng(const PixelImage& image, const std::filesystem::path& file);
};

} // namespace engine
