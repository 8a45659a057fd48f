#pragma once
#include <cstdint>

#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"
#include "core/QuestionType.h"

// Arguments of a question draw.
struct GetQuestionOfTypeWithGradeAndCourseIdState {
    QuestionType questionType = QuestionType::UNDEFINED;
    QuestionGrade questionGrade = QuestionGrade::Kleuter;
    QuestionCourse questionCourse = QuestionCourse::Math;
    // Seeds the pick from the pool and the order of the answers: taken from
    // the game's random source, so a seeded game draws the same questions.
    std::uint32_t drawSeed = 0;
};
