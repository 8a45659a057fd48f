/*
 * Plain record of how many questions of one course a player answered and how many of them
 * correctly. The two counters are independent fields, so code that counts an answer updates both.
 */
#pragma once
#include "core/QuestionCourse.h"

// One course's answer counters of a player.
struct Statistics {
    int id = 0;
    QuestionCourse questionCourse = QuestionCourse::Math;
    int playerId = 0;
    int numberOfAnsweredQuestions = 0;
    int numberOfCorrectlyAnsweredQuestions = 0;

    Statistics() = default;
    Statistics(int id_, QuestionCourse course, int playerId_, int answered, int answeredCorrectly)
        : id(id_), questionCourse(course), playerId(playerId_), numberOfAnsweredQuestions(answered),
          numberOfCorrectlyAnsweredQuestions(answeredCorrectly) {}
};
