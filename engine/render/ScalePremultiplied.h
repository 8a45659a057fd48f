#pragma once
// A picture of premultiplied RGBA pixels scaled to another size: each new
// pixel the area-weighted mean of the pixels it covers when shrinking (no
// lost detail, no jagged edges), a blend of the nearest four when growing.
#include <cstdint>
#include <vector>

namespace engine {

// src: width×height pixels, rows pitch bytes apart. The result is
// toWidth×toHeight pixels, rows packed; empty when a size is not positive.
std::vector<std::uint8_t> ScalePremultiplied(const std::uint8_t* src, int width, int height, int pitch, int toWidth,
                                             int toHeight);

} // namespace engine
