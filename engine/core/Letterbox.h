#pragma once
// The part of the window the game draws in. The screens are laid out for
// landscape; a window narrower than kAspectWidth:kAspectHeight (portrait, or nearly
// square) gets the largest centred area of that aspect, with calm bars above
// and below it, so every screen looks as it does in landscape. A window at
// least that wide is drawn whole, exactly as without letterboxing.
//
// Screen keeps the window's size and hands out this area as "the screen", so
// canvases, cameras, the safe area and pointer coordinates all agree on it.
#include "engine/core/Color.h"
#include "engine/core/RectF.h"

namespace engine {

class Letterbox {
public:
    // Width over height: below it the window is letterboxed. 4:3 keeps every
    // screen's side panels and the whole island in view.
    static constexpr int kAspectWidth = 4;
    static constexpr int kAspectHeight = 3;

    // The drawn area of a width×height window in whole pixels (the whole window
    // when it is wide enough, or not a size at all).
    static RectF Area(int width, int height);
    // True when Area leaves bars.
    static bool Applies(int width, int height);

    // The colour of the bars (set by the game from its palette).
    static Color barColor();
    static void SetBarColor(Color color);
};

} // namespace engine
