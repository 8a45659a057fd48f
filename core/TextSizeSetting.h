#pragma once
// The parents' "bigger text": every text at 100, 125 or 150 percent, kept as
// the preference "TextSize" (the percentage) and applied to the engine's texts.
#include <array>

class TextSizeSetting {
public:
    static constexpr const char* kKey = "TextSize";
    static constexpr std::array<int, 3> kSizes{100, 125, 150};

    // The stored size (100 when none, or an unknown value).
    static int Stored();
    // Stores and applies a size; another value than 100, 125 or 150 is refused (logged).
    static bool Set(int percent);
    // Applies a size for this run only (the command line's), without storing it.
    static void ApplyForRun(int percent);
    // Applies the stored size (at start-up).
    static void ApplyStored();
    // The size after this one, round again after 150.
    static int Next(int percent);
    static bool IsKnown(int percent);
};
