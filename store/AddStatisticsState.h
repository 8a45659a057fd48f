#pragma once
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"

// Arguments of an AddPlayerStatistics job; the grade only goes back in the event.
struct AddStatisticsState {
    QuestionGrade questionGrade = QuestionGrade::Kleuter;
    QuestionCourse questionCourse = QuestionCourse::Math;
    int playerId = 0;
    int answeredQuestions = 0;
    int answeredCorrectly = 0;
};
