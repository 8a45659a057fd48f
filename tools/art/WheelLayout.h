#pragma once
// Where each value sits on the wheel picture. The game turns the wheel counter-clockwise
// on screen as its angle grows and reads the value under a pointer at twelve o'clock, so
// the segment under the pointer at wheel angle a is the one drawn a degrees clockwise
// from the top of the unturned picture.
#include <cmath>

namespace art {

inline constexpr int kWheelSegments = 12;

// Value (1..6) of the segment drawn at the given clockwise angle from the top.
inline int WheelValueAtClockwise(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a < 0) a += 360.0;
    // Segment 0 is centred on the top (345..15) and shows 4; values run 4,5,6,1,2,3 clockwise.
    int segment = static_cast<int>(std::floor((a + 15.0) / 30.0)) % kWheelSegments;
    return (segment + 3) % 6 + 1;
}

// Clockwise angle of the centre of a segment.
inline double WheelSegmentCentre(int segment) { return segment * 30.0; }

// Wheel picture geometry in its own pixels (square picture).
inline constexpr int kWheelSize = 640;
inline constexpr double kWheelSegmentRadius = 282;
inline constexpr double kWheelPegRadius = 296;

// The pointer picture hangs from a hinge near its top and points down at the wheel.
inline constexpr int kPointerWidth = 160, kPointerHeight = 220;
inline constexpr double kPointerPivotX = 80, kPointerPivotY = 52, kPointerTipY = 212;

} // namespace art
