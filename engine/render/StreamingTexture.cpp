/*
 * Repacks each incoming frame into rows without padding, then raises the version by one.
 */
#include "engine/render/StreamingTexture.h"

#include <cstring>

namespace engine {

StreamingTexture::~StreamingTexture() = default;

bool StreamingTexture::SetPixels(int width, int height, const std::uint8_t* rgba, std::size_t stride) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Checked before anything is written, so a refused call keeps the old picture and version.
    if (!rgba || width <= 0 || height <= 0 || stride < row) return false;
    pixels_.resize(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) std::memcpy(pixels_.data() + row * y, rgba + stride * y, row);
    width_ = width;
    height_ = height;
    ++version_;
    return true;
}

} // namespace engine
