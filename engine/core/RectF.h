#pragma once
// A rectangle in pixels, origin top-left, y downwards.
#include <algorithm>

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr float CenterX() const { return x + w * 0.5f; }
    constexpr float CenterY() const { return y + h * 0.5f; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    // Half-open on the right and bottom edges, so adjacent rects never both contain a point.
    constexpr bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    constexpr RectF Intersect(const RectF& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return RectF{l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    constexpr bool Overlaps(const RectF& o) const { return !Intersect(o).Empty(); }
    constexpr bool operator==(const RectF&) const = default;
};

} // namespace engine
