#pragma once
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"
#include "core/QuestionType.h"

// Arguments of a question draw.
struct GetQuestionOfTypeWithGradeAndCourseIdState {
    QuestionType questionType = QuestionType::UNDEFINED;
    QuestionGrade questionGrade = QuestionGrade::Kleuter;
    QuestionCourse questionCourse = QuestionCourse::Math;
};
