#pragma once
// Limits that the game's screens and the question draw rely on.
#include <cstddef>

namespace content {

constexpr std::size_t kTypedAnswerMax = 20;   // characters of a typed right answer
constexpr std::size_t kMiniAnswerMax = 14;    // characters of every answer on a minigame target
constexpr std::size_t kPoolMinimum = 40;      // questions the draw works on
constexpr std::size_t kTypedMinimum = 12;     // typed questions per pool of Eerste..Zesde
constexpr std::size_t kMiniMinimum = 12;      // minigame questions per pool
constexpr std::size_t kGeneratedMinimum = 60; // generated questions per Math pool

// What a child who plays every day of the summer needs so as not to meet the
// same questions week after week. The checker reports a pool that falls short
// as an error when asked to (CheckOptions::growthTargets), else as a note.
constexpr std::size_t kHandWrittenTarget = 150; // questions per Language, WO and French pool
constexpr std::size_t kGeneratedTarget = 300;   // distinct questions per Math pool
constexpr std::size_t kTypedTarget = 30;        // typed questions per pool of Eerste..Zesde
constexpr std::size_t kMiniShareTarget = 3;     // at least one question in three fit for a minigame

} // namespace content
