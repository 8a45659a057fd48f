#pragma once
// The SQL of the question store, run on a job's own connection.
#include <cstdint>
#include <random>
#include <vector>

#include "core/AnswerData.h"
#include "core/DateTime.h"
#include "core/Question.h"
#include "store/GetQuestionOfTypeWithGradeAndCourseIdState.h"

class SqliteConnection;

class QuestionQueries {
public:
    static constexpr int kDrawPoolSize = 40;

    // The matching questions drawn longest ago (never drawn first), at most 40,
    // in the order the database returns them.
    static std::vector<QuestionPtr> GetDrawPool(SqliteConnection& c, const GetQuestionOfTypeWithGradeAndCourseIdState& s);
    // An empty question (id 0) when there is no such id.
    static QuestionPtr GetQuestion(SqliteConnection& c, int questionId);
    // In the order the seed makes (a new random order for each seed).
    static std::vector<AnswerData> GetAllAnswersForQuestionId(SqliteConnection& c, int questionId, std::uint32_t seed);
    // The draw on the worker: a uniform pick from the pool and its answers,
    // both from the state's seed; no question (null) when the pool is empty.
    struct Draw {
        QuestionPtr question;
        std::vector<AnswerData> answers;
    };
    static Draw DrawQuestion(SqliteConnection& c, const GetQuestionOfTypeWithGradeAndCourseIdState& s);
    static int UpdateQuestionLastAsked(SqliteConnection& c, int questionId, const DateTime& now);
};
