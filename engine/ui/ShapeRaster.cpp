/*
 * Draws antialiased shapes into a float pixel buffer and turns it into a sprite. A shape is a
 * function giving the signed distance in pixels from a point to its edge, negative inside; the
 * fills sample it at pixel centres, turn it into coverage and hand that to Paint. Paint lays each
 * colour over what is there, so the order of calls is the stacking order. The buffer holds colour
 * multiplied by alpha until ToSprite divides it out again.
 */
#include "engine/ui/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// Sizes below 1 become 1. The buffer is sized from the clamped members, so width_ and height_ must
// be declared before rgba_. It starts fully transparent.
ShapeRaster::ShapeRaster(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      rgba_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

// The index is not checked; callers keep it inside the buffer.
void ShapeRaster::Paint(int index, Color c, float coverage) {
    if (coverage <= 0.0f) return;
    const float a = static_cast<float>(c.a) / 255.0f * std::min(coverage, 1.0f);
    float* p = &rgba_[static_cast<std::size_t>(index) * 4];
    // Colours are stored multiplied by alpha, so one formula serves all four channels: opaque
    // white at half coverage gives 0.5 on an empty pixel, and a second coat 0.5 + 0.5 * 0.5 =
    // 0.75.
    const float keep = 1.0f - a;
    p[0] = static_cast<float>(c.r) / 255.0f * a + p[0] * keep;
    p[1] = static_cast<float>(c.g) / 255.0f * a + p[1] * keep;
    p[2] = static_cast<float>(c.b) / 255.0f * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void ShapeRaster::Fill(const Distance& shape, Color color, float softness) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Without softness the edge ramps over one pixel: a distance of -0.5 is fully covered,
            // 0 half, 0.5 not at all. With softness 4, a distance of 2 still gets about 0.08.
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // A soft edge falls off like a blur: half covered on the edge itself.
            const float coverage = softness > 0.0f ? 0.5f * std::erfc(d / (softness * 0.5f))
                                                   : std::clamp(0.5f - d, 0.0f, 1.0f);
            Paint(y * width_ + x, color, coverage);
        }
}

void ShapeRaster::FillGradient(const Distance& shape, Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // The gradient spans the whole raster, not the shape: in 5 rows, row 2 is the even mix. A
        // single row takes the top colour and avoids dividing by zero.
        const Color c = Color::Lerp(top, bottom, height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0.0f);
        for (int x = 0; x < width_; ++x) {
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            Paint(y * width_ + x, c, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
}

void ShapeRaster::Stamp(const Sprite& picture, glm::vec2 topLeft, Color tint) {
    // Whole pixels only, so the picture is copied without resampling.
    const int ox = static_cast<int>(std::lround(topLeft.x)), oy = static_cast<int>(std::lround(topLeft.y));
    for (int y = 0; y < picture.height; ++y) {
        // Rows are stepped by the picture's pitch in bytes, which need not equal width * 4.
        const std::uint8_t* row = picture.Pixels() + static_cast<std::ptrdiff_t>(y) * picture.Pitch();
        for (int x = 0; x < picture.width; ++x) {
            const int tx = ox + x, ty = oy + y;
            // Parts outside the raster are cut off, which also keeps Paint's index valid.
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
            const std::uint8_t* px = row + x * 4; // RGBA32 byte order
            const Color c = Color{px[0], px[1], px[2], 255} * Color{tint.r, tint.g, tint.b, 255};
            // The tint's alpha goes in as the colour's and the picture's as coverage, and Paint
            // multiplies them: two halves give a quarter.
            Paint(ty * width_ + tx, Color{c.r, c.g, c.b, tint.a}, static_cast<float>(px[3]) / 255.0f);
        }
    }
}

SpritePtr ShapeRaster::ToSprite(std::string name, std::array<int, 4> border) const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const float* p = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
            const float a = p[3];
            // Adding 0.5 before the cast rounds to the nearest: 0.5 becomes 128, not 127.
            auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
            // Straight alpha; fully transparent pixels keep white so filtering at edges stays light.
            row[x * 4 + 0] = a > 0 ? byte(p[0] / a) : 255;
            row[x * 4 + 1] = a > 0 ? byte(p[1] / a) : 255;
            row[x * 4 + 2] = a > 0 ? byte(p[2] / a) : 255;
            row[x * 4 + 3] = byte(a);
        }
    }
    auto sprite = std::make_shared<Sprite>(std::move(name), width_, height_, std::move(pixels));
    sprite->border = border;
    return sprite;
}

ShapeRaster::Distance ShapeRaster::Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return std::hypot(p.x - centre.x, p.y - centre.y) - radius; };
}

ShapeRaster::Distance ShapeRaster::RoundedBox(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // A radius over half the shorter side would fold the corners over each other; at the limit the
    // ends are half circles. The clamp needs max to be no smaller than min on both axes.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return [=](glm::vec2 p) {
        // Symmetry folds the point into one corner, measured from that corner's circle centre. For
        // a box from (0,0) to (20,10) with radius 4, the point (20,5) gives q (4,-1) and distance
        // 4 - 4 = 0; the centre gives (-6,-1) and -5.
        const float qx = std::fabs(p.x - c.x) - half.x + radius, qy = std::fabs(p.y - c.y) - half.y + radius;
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

ShapeRaster::Distance ShapeRaster::Polygon(std::vector<glm::vec2> v, float round) {
    return [v = std::move(v), round](glm::vec2 p) {
        // Too few points enclose nothing, and this distance leaves every pixel unpainted.
        if (v.size() < 3) return 1e9f;
        float best = 1e30f;
        bool inside = false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const glm::vec2 e = v[j] - v[i], w = p - v[i];
            const float len2 = e.x * e.x + e.y * e.y;
            // The clamp keeps the nearest point on the edge between its two ends; repeated points
            // make an edge of length zero, which counts as a single point.
            const float t = len2 > 0 ? std::clamp((w.x * e.x + w.y * e.y) / len2, 0.0f, 1.0f) : 0.0f;
            const glm::vec2 b = w - e * t;
            best = std::min(best, b.x * b.x + b.y * b.y);
            // Even-odd crossing test for the sign.
            if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
                inside = !inside;
        }
        const float d = std::sqrt(best);
        // A positive round moves the outline outwards by that many pixels and rounds its outer
        // corners, so the shape reaches beyond the given points.
        return (inside ? -d : d) - round;
    };
}

// Angles are in radians and grow clockwise, as y points down; radius is the middle of the stroke.
// Since atan2 starts at -pi and the loop only raises the angle, fromAngle should be at least -pi
// and toAngle no smaller than fromAngle. For an arc from 3 to 4, a point at -2.5 becomes about
// 3.78 and lies within it.
ShapeRaster::Distance ShapeRaster::Arc(glm::vec2 centre, float radius, float thickness, float fromAngle, float toAngle) {
    const glm::vec2 a{centre.x + std::cos(fromAngle) * radius, centre.y + std::sin(fromAngle) * radius};
    const glm::vec2 b{centre.x + std::cos(toAngle) * radius, centre.y + std::sin(toAngle) * radius};
    const float half = thickness * 0.5f;
    return [=](glm::vec2 p) {
        float ang = std::atan2(p.y - centre.y, p.x - centre.x);
        constexpr float tau = 2.0f * std::numbers::pi_v<float>;
        while (ang < fromAngle) ang += tau;
        if (ang <= toAngle) return std::fabs(std::hypot(p.x - centre.x, p.y - centre.y) - radius) - half;
        // Round caps at both ends.
        return std::min(std::hypot(p.x - a.x, p.y - a.y), std::hypot(p.x - b.x, p.y - b.y)) - half;
    };
}

std::vector<glm::vec2> ShapeRaster::StarPoints(glm::vec2 centre, float outer, float inner, int spikes) {
    std::vector<glm::vec2> pts;
    // At least two spikes, each giving an outer and an inner point: 5 spikes make 10 points, 36
    // degrees apart.
    const int n = std::max(2, spikes) * 2;
    for (int i = 0; i < n; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Starting at minus a quarter turn puts the first outer point straight up.
        const float ang = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> * 2 / static_cast<float>(n);
        pts.push_back({centre.x + std::cos(ang) * r, centre.y + std::sin(ang) * r});
    }
    return pts;
}

} // namespace engine
