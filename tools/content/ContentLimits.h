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

} // namespace content
