#include "engine/core/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {
// A deep sea blue, quiet beside any screen, until the game sets its own.
Color& Bars() {
    static Color color = Color::FromHex(0x145C9E);
    return color;
}
} // namespace

bool Letterbox::Applies(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    // In integers, so the exact minimum aspect is never letterboxed by rounding.
    return static_cast<std::int64_t>(width) * kAspectHeight < static_cast<std::int64_t>(height) * kAspectWidth;
}

RectF Letterbox::Area(int width, int height) {
    if (!Applies(width, height))
        return RectF{0, 0, static_cast<float>(width > 0 ? width : 0), static_cast<float>(height > 0 ? height : 0)};
    // Too narrow: the full width, the height that width allows, centred on whole pixels.
    const int h = std::max(1, static_cast<int>(static_cast<std::int64_t>(width) * kAspectHeight / kAspectWidth));
    const int top = (height - h) / 2;
    return RectF{0, static_cast<float>(top), static_cast<float>(width), static_cast<float>(h)};
}

Color Letterbox::barColor() { return Bars(); }
void Letterbox::SetBarColor(Color color) { Bars() = color; }

} // namespace engine
