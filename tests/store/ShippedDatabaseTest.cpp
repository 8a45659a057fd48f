/*
 * Checks the data the game starts from, at both ends. One test opens the built database file
 * directly and verifies the contents, column order and index that the store's queries depend on.
 * The others feed small JSON texts to QuestionBank::FromJson, to see which forms it accepts and
 * how it refuses a bad question. No store or fixture is involved, so a failure here points to the
 * file or the bank reader.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "store/QuestionBank.h"
#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

namespace {
const std::filesystem::path kShipped = std::filesystem::path(VERAPOLO_ASSETS_DIR) / "StreamingAssets" / "verapolo.sqlite";

std::int64_t Scalar(SqliteConnection& c, const std::string& sql) { return SqliteCommand(c, sql).ExecuteScalar(); }
} // namespace

// What the queries rely on in the file the build ships.
TEST(ShippedDatabase, HoldsWhatTheQueriesRelyOn) {
    // Stops at a missing file, with its path, before any query can fail for a less obvious reason.
    ASSERT_TRUE(std::filesystem::exists(kShipped)) << kShipped;
    SqliteConnection c(kShipped.string());

    // Achievement rows 0..23 come back from a plain full read in id order.
    SqliteCommand all(c, "SELECT * from Achievement");
    // Serves as both the next id and the row count, so a gap, a duplicate or another order fails
    // at the row where it occurs.
    int expected = 0;
    while (all.Read()) {
        EXPECT_EQ(all.GetInt("id"), expected);
        EXPECT_FALSE(all.GetString("name").empty());
        ++expected;
    }
    EXPECT_EQ(expected, 24);

    // lastPlayed is the fourth Player column; the player tables ship empty.
    SqliteCommand players(c, "SELECT * from Player");
    EXPECT_FALSE(players.Read());
    // Column names belong to the statement and not to a row, so the position can be asked for even
    // though the table is empty. Ordinals count from 0, so 3 is the fourth column.
    EXPECT_EQ(players.Ordinal("lastPlayed"), 3);
    for (const char* table : {"Player", "Statistics", "QuestionSettings", "PlayerAchievement", "PlayerFaultyQuestion"})
        EXPECT_EQ(Scalar(c, std::string("SELECT COUNT(*) FROM ") + table), 0) << table;

    // One text per question and per answer, one right answer per question.
    EXPECT_GT(Scalar(c, "SELECT COUNT(*) FROM Question"), 0);
    // Counts the offenders: "<> 1" catches a question without a text as well as one with two, and
    // the total has to be 0.
    EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM Question q WHERE (SELECT COUNT(*) FROM QuestionLanguage l WHERE "
                        "l.questionId = q.id) <> 1"), 0);
    EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM Answer a WHERE (SELECT COUNT(*) FROM AnswerLanguage l WHERE "
                        "l.answerId = a.id) <> 1"), 0);
    EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM Question q WHERE (SELECT COUNT(*) FROM Answer a WHERE a.questionId = "
                        "q.id AND a.isCorrect = 1) <> 1"), 0);
    // No question ships with a stamp, so all start out equally old for the draw.
    EXPECT_EQ(Scalar(c, "SELECT COUNT(*) FROM Question WHERE lastAsked IS NOT NULL"), 0);

    // The draw is served by an index, not a table scan.
    SqliteCommand plan(c, "EXPLAIN QUERY PLAN SELECT Question.lastAsked, Question.id, Question.textInputPossible, "
                          "Question.miniGamePossible, QuestionLanguage.translation FROM Question INNER JOIN QuestionLanguage ON "
                          "Question.id = QuestionLanguage.questionId WHERE Question.gradeId = 1 AND Question.courseId = 0 "
                          "ORDER BY Question.lastAsked ASC LIMIT 40");
    std::string steps;
    while (plan.Read()) steps += plan.GetString("detail") + "\n";
    // Both grade and course must be matched through the index. SQLite names a temporary B-tree
    // when it has to sort separately, so its absence below shows that the index also supplies the
    // lastAsked order.
    EXPECT_NE(steps.find("INDEX Question_draw (gradeId=? AND courseId=?)"), std::string::npos) << steps;
    EXPECT_EQ(steps.find("TEMP B-TREE"), std::string::npos) << steps;
}

// Grade and course may be given by name or by number: 0 reads as Kleuter and 2 as WO. A flag that
// is left out, like miniGame in the second question, counts as false.
TEST(QuestionBank, ReadsGradesAndCoursesByTheirStoredNames) {
    const auto bank = QuestionBank::FromJson(nlohmann::json::parse(R"({"questions": [
        {"grade": "Zesde", "course": "French", "text": "Bonjour?", "textInput": true, "miniGame": false,
         "answers": [{"text": "Goeiedag", "correct": true}, {"text": "Dag", "correct": false}]},
        {"grade": 0, "course": 2, "text": "Welke kleur?", "answers": [{"text": "Rood", "correct": true}]}]})"));
    ASSERT_EQ(bank.size(), 2u);
    EXPECT_EQ(bank[0].grade, QuestionGrade::Zesde);
    EXPECT_EQ(bank[0].course, QuestionCourse::French);
    EXPECT_TRUE(bank[0].textInput);
    EXPECT_EQ(bank[1].grade, QuestionGrade::Kleuter);
    EXPECT_EQ(bank[1].course, QuestionCourse::WO);
    EXPECT_FALSE(bank[1].miniGame);
}

TEST(QuestionBank, RefusesAMalformedBankNamingTheQuestion) {
    // Each entry breaks one rule: unknown grade name, unknown course name, grade number out of
    // range, empty question text, no right answer, two right answers, empty answer text.
    const char* bad[] = {
        R"({"grade": "Achtste", "course": "Math", "text": "a", "answers": [{"text": "x", "correct": true}]})",
        R"({"grade": "Derde", "course": "Turnen", "text": "b", "answers": [{"text": "x", "correct": true}]})",
        R"({"grade": 9, "course": "Math", "text": "c", "answers": [{"text": "x", "correct": true}]})",
        R"({"grade": "Derde", "course": "Math", "text": "", "answers": [{"text": "x", "correct": true}]})",
        R"({"grade": "Derde", "course": "Math", "text": "d", "answers": [{"text": "x", "correct": false}]})",
        R"({"grade": "Derde", "course": "Math", "text": "e", "answers": [{"text": "x", "correct": true}, {"text": "y", "correct": true}]})",
        R"({"grade": "Derde", "course": "Math", "text": "f", "answers": [{"text": "", "correct": true}]})",
    };
    for (const char* q : bad) {
        // Each bad question is wrapped as the only one in its bank, so the message has to name
        // index 0.
        const auto json = nlohmann::json::parse(std::string(R"({"questions": [)") + q + "]}");
        // Only std::runtime_error is caught. The JSON library's own exceptions do not derive from
        // it, so one that slipped through would fail the test.
        try {
            QuestionBank::FromJson(json);
            ADD_FAILURE() << "accepted " << q;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("bank question 0"), std::string::npos) << e.what();
        }
    }
}
