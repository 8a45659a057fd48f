/*
 * Holds a colour as four bytes and does the arithmetic on it. Results computed from floats are
 * rounded to the nearest byte, with fractions clamped to 0..1 first, and products of bytes are
 * scaled back by 255.
 */
#pragma once
// An 8-bit RGBA colour. Aggregate so that Color{255, 0, 0} works; alpha defaults to opaque.
#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // 0xRRGGBB or 0xRRGGBBAA (when hasAlpha).
    static constexpr Color FromHex(std::uint32_t hex, bool hasAlpha = false) {
        if (hasAlpha)
            return Color{static_cast<std::uint8_t>(hex >> 24), static_cast<std::uint8_t>(hex >> 16),
                         static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
        // Without hasAlpha the top byte is dropped by the casts: 0x12345678 gives r = 0x34, g =
        // 0x56, b = 0x78.
        return Color{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                     static_cast<std::uint8_t>(hex), 255};
    }
    // Components as fractions 0..1 (clamped).
    static constexpr Color FromFloat(float fr, float fg, float fb, float fa = 1.0f) {
        return Color{ToByte(fr), ToByte(fg), ToByte(fb), ToByte(fa)};
    }
    static constexpr Color White() { return Color{255, 255, 255, 255}; }
    static constexpr Color Black() { return Color{0, 0, 0, 255}; }
    static constexpr Color Clear() { return Color{0, 0, 0, 0}; }

    constexpr Color WithAlpha(float fraction) const { return Color{r, g, b, ToByte(fraction)}; }
    // Multiplies alpha by a fraction (canvas-group opacity).
    constexpr Color Faded(float fraction) const {
        // A fraction of 0.5 on alpha 128 gives 64. Fractions above 1 can raise alpha, up to 255.
        return Color{r, g, b, ToByte(fraction * static_cast<float>(a) / 255.0f)};
    }
    // Component-wise product (tinting).
    constexpr Color operator*(Color o) const {
        return Color{Mul(r, o.r), Mul(g, o.g), Mul(b, o.b), Mul(a, o.a)};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        auto mix = [t](std::uint8_t p, std::uint8_t q) {
            // With t clamped, the mix stays between p and q, so the cast cannot overflow; 0 to 255
            // at t = 0.5 gives 128.
            return static_cast<std::uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t + 0.5f);
        };
        return Color{mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
    constexpr bool operator==(const Color&) const = default;

    // "#RRGGBBAA", for inspection output.
    std::string ToHex() const {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string s = "#";
        for (std::uint8_t c : {r, g, b, a}) {
            // The high four bits come first, so 10 is written as 0A.
            s += digits[c >> 4];
            s += digits[c & 15];
        }
        return s;
    }

private:
    static constexpr std::uint8_t ToByte(float f) {
        return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    // Rounded integer product: 128 by 128 gives (16384 + 127) / 255 = 64, and 255 leaves the other
    // factor unchanged.
    static constexpr std::uint8_t Mul(std::uint8_t p, std::uint8_t q) {
        return static_cast<std::uint8_t>((static_cast<unsigned>(p) * q + 127) / 255);
    }
};

} // namespace engine
