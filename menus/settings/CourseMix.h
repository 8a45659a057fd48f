#pragma once
// Course mixes in whole percent, in course order (Math, Language, WO and,
// with French, French): every share 0..100 and the total exactly 100.
#include <optional>
#include <string>
#include <vector>

#include "core/StudentSetting.h"

class CourseMix {
public:
    // The mix a reset gives: 34/33/33, or 25 each for four courses.
    static std::vector<int> Default(std::size_t parts);
    // Every share 0..100 and a total of 100.
    static bool IsValid(const std::vector<int>& shares);
    // Shares in proportion to the weights, the rounding given to the largest
    // remainders (the first of equal ones), so the total is exactly 100.
    // Negative or non-finite weights count as 0; nullopt when none is left.
    static std::optional<std::vector<int>> FromWeights(const std::vector<double>& weights);
    // The platform's fractions of the player's own courses (French only for
    // players who have it), scaled to a total of 100; nullopt when those are all 0.
    static std::optional<std::vector<int>> FromPlatform(const StudentSetting& setting, bool hasFrench);
    // "34/33/33", for log lines.
    static std::string ToString(const std::vector<int>& shares);
};
