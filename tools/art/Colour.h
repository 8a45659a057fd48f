#pragma once
// An sRGB colour with the few blends the pictures need.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace art {

struct Colour {
    double r = 0, g = 0, b = 0;

    static constexpr Colour Hex(std::uint32_t rgb)
    {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }

    Colour Mix(const Colour& other, double t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    Colour Light(double t) const { return Mix({1, 1, 1}, t); }
    // Darkens towards a warm near-black so outlines stay friendly rather than grey.
    Colour Dark(double t) const { return Mix(Hex(0x2a1b2e), t); }
    double Luma() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }

    std::uint32_t Packed() const
    {
        auto c = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
        return (c(r) << 16) | (c(g) << 8) | c(b);
    }
    std::string Str() const
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "#%06x", Packed());
        return buf;
    }
};

} // namespace art
