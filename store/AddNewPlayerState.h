#pragma once
#include <string>

#include "core/QuestionGrade.h"

// Arguments of an AddPlayer job, copied from the player when it is called.
struct AddNewPlayerState {
    std::string name;
    QuestionGrade grade = QuestionGrade::Kleuter;
    int avatarId = 0;
};
