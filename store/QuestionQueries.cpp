/*
 * Reads questions and answers for a turn and records when a question was asked. DrawQuestion gets
 * its candidates from GetDrawPool, then uses one seeded generator first to pick a question and
 * then to order its answers, so the same seed on the same pool repeats the draw. Drawing itself
 * doesn't touch lastAsked; until UpdateQuestionLastAsked runs, the question keeps its place in the
 * pool's order.
 */
#include "store/QuestionQueries.h"

#include <string>

#include "core/ListExtensions.h"

#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

namespace {
// Columns are found by name, so every SELECT used with this must supply these names, with the
// translation aliased to name.
void ReadQuestionRow(const SqliteCommand& cmd, Question& q) {
    q.id = cmd.GetInt("id");
    q.questionGrade = static_cast<QuestionGrade>(cmd.GetInt("gradeId"));
    q.textInputPossible = cmd.GetFlag("textInputPossible");
    q.questionCourse = static_cast<QuestionCourse>(cmd.GetInt("courseId"));
    q.miniGamePossible = cmd.GetFlag("miniGamePossible");
    q.question = cmd.GetString("name");
}
} // namespace

std::vector<QuestionPtr> QuestionQueries::GetDrawPool(SqliteConnection& c,
                                                      const GetQuestionOfTypeWithGradeAndCourseIdState& s) {
    // The inner join drops a question that has no text row and would repeat one that has several.
    std::string sql =
        "SELECT Question.lastAsked, Question.id as id, Question.gradeId as gradeId, Question.textInputPossible as "
        "textInputPossible, Question.courseId as courseId, Question.miniGamePossible as miniGamePossible, "
        "QuestionLanguage.translation as name FROM Question INNER JOIN QuestionLanguage ON Question.id = "
        "QuestionLanguage.questionId WHERE Question.gradeId = @gradeId AND Question.courseId = @courseId";
    // Other question types add no condition, so questions with either flag set can turn up for
    // them too.
    if (IsMiniGameType(s.questionType))
        sql += " AND miniGamePossible = 1";
    else if (s.questionType == QuestionType::TEXTINPUT)
        sql += " AND textInputPossible = 1";
    // SQLite sorts NULL before any value, which puts never-asked questions first. With 100 matches
    // of which 30 were never asked, the pool is those 30 plus the 10 with the oldest dates.
    sql += " ORDER BY Question.lastAsked ASC LIMIT " + std::to_string(kDrawPoolSize);

    SqliteCommand cmd(c, sql);
    cmd.Bind("@gradeId", static_cast<int>(s.questionGrade)).Bind("@courseId", static_cast<int>(s.questionCourse));
    std::vector<QuestionPtr> result;
    while (cmd.Read()) {
        auto q = std::make_shared<Question>();
        ReadQuestionRow(cmd, *q);
        result.push_back(std::move(q));
    }
    return result;
}

QuestionPtr QuestionQueries::GetQuestion(SqliteConnection& c, int questionId) {
    // Created before the query runs, so an unknown id yields a default object and not a null
    // pointer.
    auto q = std::make_shared<Question>();
    SqliteCommand cmd(c,
                      "SELECT Question.id, Question.gradeId, Question.textInputPossible, Question.courseId, "
                      "Question.miniGamePossible, QuestionLanguage.translation as name FROM Question INNER JOIN "
                      "QuestionLanguage ON Question.id = QuestionLanguage.questionId WHERE Question.id = @id");
    cmd.Bind("@id", questionId);
    while (cmd.Read()) ReadQuestionRow(cmd, *q);
    return q;
}

namespace {
// Read in a fixed order, then shuffled: SQLite's random() cannot be seeded.
std::vector<AnswerData> ReadAnswers(SqliteConnection& c, int questionId, std::mt19937& generator) {
    std::vector<AnswerData> result;
    SqliteCommand cmd(c,
                      "SELECT Answer.id, Answer.isCorrect, Answer.questionId, AnswerLanguage.translation AS name FROM "
                      "Answer INNER JOIN AnswerLanguage ON Answer.id = AnswerLanguage.answerId WHERE "
                      "Answer.questionId = @id ORDER BY Answer.id");
    cmd.Bind("@id", questionId);
    while (cmd.Read())
        result.emplace_back(cmd.GetInt("id"), cmd.GetBool("isCorrect"), cmd.GetInt("questionId"), cmd.GetString("name"));
    // The generator comes in by reference and carries on from wherever the caller left it.
    ListExtensions::Shuffle(result, generator);
    return result;
}
} // namespace

std::vector<AnswerData> QuestionQueries::GetAllAnswersForQuestionId(SqliteConnection& c, int questionId,
                                                                    std::uint32_t seed) {
    // Starts fresh from the seed, while DrawQuestion's generator has already shuffled the pool, so
    // one seed can give a different answer order here than there.
    std::mt19937 generator(seed);
    return ReadAnswers(c, questionId, generator);
}

QuestionQueries::Draw QuestionQueries::DrawQuestion(SqliteConnection& c,
                                                    const GetQuestionOfTypeWithGradeAndCourseIdState& s) {
    auto pool = GetDrawPool(c, s);
    // Calling front() on an empty pool would be undefined.
    if (pool.empty()) return {};
    std::mt19937 generator(s.drawSeed);
    // Must come before the answers are read: both shuffles draw from one sequence, and swapping
    // them would change what a given seed produces.
    ListExtensions::Shuffle(pool, generator);
    Draw draw{pool.front(), {}};
    draw.answers = ReadAnswers(c, draw.question->id, generator);
    return draw;
}

int QuestionQueries::UpdateQuestionLastAsked(SqliteConnection& c, int questionId, const DateTime& now) {
    SqliteCommand cmd(c, "UPDATE Question SET lastAsked = @lastAsked WHERE id = @questionId;");
    // With a date set, the question sorts behind all never-asked ones in the next pool.
    cmd.Bind("@lastAsked", now).Bind("@questionId", questionId);
    return cmd.ExecuteNonQuery();
}
