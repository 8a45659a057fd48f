#pragma once
// The one palette every picture draws from.
#include "tools/art/Colour.h"

namespace art::palette {

// Courses and bonus.
inline constexpr Colour math = Colour::Hex(0x3d8bfd);
inline constexpr Colour language = Colour::Hex(0xff6b5b);
inline constexpr Colour wo = Colour::Hex(0x3fbf5f);
inline constexpr Colour french = Colour::Hex(0x9b6bdf);
inline constexpr Colour bonus = Colour::Hex(0xffc23d);

// Warm neutrals for panels, text-like strokes and shadows.
inline constexpr Colour cream = Colour::Hex(0xfff6e6);
inline constexpr Colour sand = Colour::Hex(0xf3dfc1);
inline constexpr Colour latte = Colour::Hex(0xc9a784);
inline constexpr Colour cocoa = Colour::Hex(0x6b4a3a);
inline constexpr Colour ink = Colour::Hex(0x3a2740);
inline constexpr Colour white = Colour::Hex(0xffffff);

// Feedback.
inline constexpr Colour good = Colour::Hex(0x35c46a);
inline constexpr Colour bad = Colour::Hex(0xf2545b);
inline constexpr Colour sky = Colour::Hex(0x7fd3f7);
inline constexpr Colour sea = Colour::Hex(0x1f9bd1);
inline constexpr Colour deepSea = Colour::Hex(0x145c9e);
inline constexpr Colour grass = Colour::Hex(0x9fdc6a);

// Player colours: kept apart from the course colours so a pawn never vanishes on a tile.
inline constexpr Colour player[4] = {Colour::Hex(0xff8c1a), Colour::Hex(0xf0509a), Colour::Hex(0x19c3c8),
                                     Colour::Hex(0x6a55e0)};

// Medal tiers: bronze, silver, gold, and a ruby crown tier for the fourth step.
inline constexpr Colour tier[4] = {Colour::Hex(0xd9884a), Colour::Hex(0xc3ccd8), Colour::Hex(0xffc93d),
                                   Colour::Hex(0xff5f87)};

// Wheel segment colour per value 1..6 (index value - 1).
inline constexpr Colour wheel[6] = {Colour::Hex(0xff6b5b), Colour::Hex(0xff9f2e), Colour::Hex(0xffd23f),
                                    Colour::Hex(0x4cc763), Colour::Hex(0x3d8bfd), Colour::Hex(0xa070e6)};

} // namespace art::palette
