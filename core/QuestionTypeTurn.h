#pragma once
#include "core/QuestionType.h"

// One planned question type in a player's schedule.
struct QuestionTypeTurn {
    QuestionType questionType = QuestionType::UNDEFINED;
    int turn = 0;
};
