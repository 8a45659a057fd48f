#pragma once
// Chooses the twenty characters of each grade: seeded, varied, and of the right age.
#include <vector>

#include "tools/art/AvatarLook.h"

namespace art {

class AvatarCast {
public:
    static constexpr int kPerGrade = 20;
    static constexpr int kGrades = 8;
    // The avatars of one grade (0 = kindergarten .. 7 = parents), numbered 1..20.
    static std::vector<AvatarLook> Grade(int grade);
};

} // namespace art
