/*
 * Resizes in two passes, across and then down, using weights worked out once per column and once
 * per row. The middle result stays in floats, so rounding happens only at the end. Because the
 * colours are premultiplied, all four channels can be averaged alike without transparent pixels
 * bleeding colour.
 */
#include "engine/render/ScalePremultiplied.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {
// The source pixels a new pixel is made of, with their weights (summing to one).
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Both sizes must be positive, which the caller checks first.
std::vector<Taps> TapsFor(int from, int to) {
    std::vector<Taps> taps(static_cast<std::size_t>(to));
    const double ratio = static_cast<double>(from) / to;
    for (int d = 0; d < to; ++d) {
        Taps& t = taps[static_cast<std::size_t>(d)];
        if (ratio <= 1.0) {
            // Growing: pixel centres are lined up and held inside the source. From 2 to 4, pixel 1
            // lands at 0.25 and takes weights 0.75 and 0.25; pixel 3 would land at 1.25, is held
            // at 1 and takes the last source pixel alone.
            const double centre = std::clamp((d + 0.5) * ratio - 0.5, 0.0, static_cast<double>(from - 1));
            t.first = std::min(static_cast<int>(centre), from - 1);
            const auto f = static_cast<float>(centre - t.first);
            t.weights = {1.0f - f};
            if (t.first + 1 < from) t.weights.push_back(f);
            continue;
        }
        // Shrinking: the new pixel covers a to b in the source, each source pixel weighing by its
        // overlap. From 3 to 2, pixel 0 covers 0 to 1.5 and gets weights 2/3 and 1/3. The min
        // keeps rounding from reaching past the last pixel.
        const double a = d * ratio, b = std::min((d + 1) * ratio, static_cast<double>(from));
        t.first = static_cast<int>(a);
        for (int i = t.first; i < b; ++i)
            t.weights.push_back(static_cast<float>((std::min(b, i + 1.0) - std::max(a, static_cast<double>(i))) / ratio));
    }
    return taps;
}
} // namespace

std::vector<std::uint8_t> ScalePremultiplied(const std::uint8_t* src, int width, int height, int pitch, int toWidth,
                                             int toHeight) {
    if (width <= 0 || height <= 0 || toWidth <= 0 || toHeight <= 0) return {};
    const auto across = TapsFor(width, toWidth), down = TapsFor(height, toHeight);
    const auto w = static_cast<std::size_t>(toWidth);
    // Rows first (into floats), then columns.
    std::vector<float> rows(static_cast<std::size_t>(height) * w * 4, 0.0f);
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by pitch, not width, as they may carry padding.
        const std::uint8_t* line = src + static_cast<std::ptrdiff_t>(y) * pitch;
        float* out = rows.data() + static_cast<std::size_t>(y) * w * 4;
        for (std::size_t x = 0; x < w; ++x)
            for (std::size_t k = 0; k < across[x].weights.size(); ++k) {
                const std::uint8_t* p = line + static_cast<std::ptrdiff_t>(across[x].first + static_cast<int>(k)) * 4;
                for (int c = 0; c < 4; ++c) out[x * 4 + c] += across[x].weights[k] * p[c];
            }
    }
    std::vector<std::uint8_t> result(static_cast<std::size_t>(toHeight) * w * 4, 0);
    for (int y = 0; y < toHeight; ++y) {
        const Taps& t = down[static_cast<std::size_t>(y)];
        std::uint8_t* out = result.data() + static_cast<std::size_t>(y) * w * 4;
        // Runs over single channel values, since the column weights are the same for all four.
        for (std::size_t x = 0; x < w * 4; ++x) {
            float sum = 0.0f;
            for (std::size_t k = 0; k < t.weights.size(); ++k)
                sum += t.weights[k] * rows[static_cast<std::size_t>(t.first + static_cast<int>(k)) * w * 4 + x];
            // Adding 0.5 before the cut rounds to nearest; the clamp catches sums that end above
            // 255.
            out[x] = static_cast<std::uint8_t>(std::clamp(sum + 0.5f, 0.0f, 255.0f));
        }
    }
    return result;
}

} // namespace engine
