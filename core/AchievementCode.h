/*
 * Numbers the achievements and gives each number its internal name. The enum values double as
 * indexes into the name list, so enum, count and names must change together and keep the same
 * order.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The number is also the id of the matching Achievement row. The Science codes
// belong to the course WO.
enum class AchievementCode : std::int32_t {
    Won3Times = 0,
    Won5Times = 1,
    Won10Times = 2,
    // The course codes run in groups of four, one group per question count: Science20Questions is
    // 3 + 4 + 2 = 9.
    Math10Questions = 3,
    Language10Questions = 4,
    Science10Questions = 5,
    French10Questions = 6,
    Math20Questions = 7,
    Language20Questions = 8,
    Science20Questions = 9,
    French20Questions = 10,
    Math30Questions = 11,
    Language30Questions = 12,
    Science30Questions = 13,
    French30Questions = 14,
    Played5Games = 15,
    Played10Games = 16,
    Played15Games = 17,
    Played20Games = 18,
    Points40InGame = 19,
    Points50InGame = 20,
    Played5Days = 21,
    Played10Days = 22,
    Played15Days = 23,
};

// One more than the last code, 23. Raised without a new name, the array still compiles but ends in
// an empty one.
inline constexpr int kAchievementCount = 24;

// The internal names, in code order (the Achievement table's name column).
inline constexpr std::array<std::string_view, kAchievementCount> kAchievementCodeNames = {
    "Won3Times",           "Won5Times",           "Won10Times",          "Math10Questions",
    "Language10Questions", "Science10Questions",  "French10Questions",   "Math20Questions",
    "Language20Questions", "Science20Questions",  "French20Questions",   "Math30Questions",
    "Language30Questions", "Science30Questions",  "French30Questions",   "Played5Games",
    "Played10Games",       "Played15Games",       "Played20Games",       "Points40InGame",
    "Points50InGame",      "Played5Days",         "Played10Days",        "Played15Days",
};

// The range is checked before the cast to an index, so a number without a code, such as -1 or 24,
// gives an empty name.
inline std::string_view AchievementCodeName(AchievementCode code) {
    const auto i = static_cast<std::int32_t>(code);
    return i >= 0 && i < kAchievementCount ? kAchievementCodeNames[static_cast<std::size_t>(i)] : std::string_view{};
}
