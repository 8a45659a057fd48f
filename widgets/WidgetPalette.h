/*
 * Named colours shared by the widget code, fixed at compile time. Being inline constants, they can
 * be included from several source files without clashing definitions.
 */
#pragma once
// The widget kit's colours: warm, bold and friendly, with dark plum ink for text.
#include "engine/core/Color.h"

namespace WidgetPalette {
using engine::Color;
inline constexpr Color Sea = Color::FromHex(0x8FD8F0);
inline constexpr Color Cream = Color::FromHex(0xFFF8EC);
inline constexpr Color Paper = Color::FromHex(0xFFFFFF);
inline constexpr Color Sand = Color::FromHex(0xFFE6B8);
inline constexpr Color Orange = Color::FromHex(0xFF8A3D);
inline constexpr Color DeepOrange = Color::FromHex(0xE8641C);
inline constexpr Color Purple = Color::FromHex(0x7B5CFF);
inline constexpr Color Teal = Color::FromHex(0x1FB5A3);
inline constexpr Color Green = Color::FromHex(0x3CC36B);
inline constexpr Color Coral = Color::FromHex(0xFF5E62);
inline constexpr Color Blue = Color::FromHex(0x3D8BFF);
inline constexpr Color Yellow = Color::FromHex(0xFFC93C);
inline constexpr Color Pink = Color::FromHex(0xFF7EB6);
inline constexpr Color Ink = Color::FromHex(0x3B3355);
inline constexpr Color SoftInk = Color::FromHex(0x8A82A6);
inline constexpr Color Line = Color::FromHex(0xEADFCB);
// Written out channel by channel because the six-digit hex form above has no place for alpha; 70
// of 255 is about 27 percent opacity, so what lies under a panel's shadow still shows.
inline constexpr Color Shadow = Color{59, 40, 20, 70};
} // namespace WidgetPalette
