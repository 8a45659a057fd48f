#pragma once
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"

// Arguments of an AddPlayerSettings job; the grade only goes back in the event.
struct AddQuestionSettingsState {
    QuestionGrade questionGrade = QuestionGrade::Kleuter;
    QuestionCourse questionCourse = QuestionCourse::Math;
    int playerId = 0;
    float percentage = 0.0f;
};
