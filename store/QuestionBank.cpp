/*
 * Turns bank JSON into checked BankQuestion values and writes them, with the achievement rows,
 * into a new SQLite database. Load parses a file and passes it to FromJson, which gives up on the
 * whole bank at the first bad question, so WriteQuestions repeats none of those checks.
 * BuildDatabase creates the schema before either writer runs and keeps schema and rows in one
 * transaction on a temporary file.
 */
#include "store/QuestionBank.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "core/AchievementCode.h"
#include "store/Schema.h"
#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

namespace {
// The stored enumeration name ("Derde", "WO"); its number is accepted too.
template <std::size_t N>
int EnumIndex(const nlohmann::json& value, const std::array<std::string_view, N>& names) {
    // A number is returned unchecked: 99 comes back as 99, and the caller's range test has to
    // reject it.
    if (value.is_number_integer()) return value.get<int>();
    const auto text = value.get<std::string>();
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i]) return static_cast<int>(i);
    // An unknown name becomes -1, which fails the same range test.
    return -1;
}
} // namespace

std::vector<BankQuestion> QuestionBank::FromJson(const nlohmann::json& bank) {
    std::vector<BankQuestion> result;
    const auto& list = bank.at("questions");
    result.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& q = list[i];
        BankQuestion b;
        const int grade = EnumIndex(q.at("grade"), kQuestionGradeNames);
        const int course = EnumIndex(q.at("course"), kQuestionCourseNames);
        b.text = q.at("text").get<std::string>();
        // Captures b by reference, so the text must be read before the first check for the message
        // to quote it; i counts from 0.
        const auto where = [&] { return "bank question " + std::to_string(i) + " (\"" + b.text + "\")"; };
        if (grade < 0 || grade > static_cast<int>(QuestionGrade::Ouder))
            throw std::runtime_error(where() + ": grade " + q.at("grade").dump() + " is not a grade");
        if (course < 0 || course > static_cast<int>(QuestionCourse::French))
            throw std::runtime_error(where() + ": course " + q.at("course").dump() + " is not a course");
        if (b.text.empty()) throw std::runtime_error(where() + ": no text");
        b.grade = static_cast<QuestionGrade>(grade);
        b.course = static_cast<QuestionCourse>(course);
        // Either flag may be absent and then counts as false; the fields read with at() are
        // required and throw when missing.
        b.textInput = q.value("textInput", false);
        b.miniGame = q.value("miniGame", false);
        // Two answers marked correct give 2, an empty answer list gives 0, and both are refused
        // below.
        int right = 0;
        for (const auto& a : q.at("answers")) {
            BankAnswer answer{a.at("text").get<std::string>(), a.at("correct").get<bool>()};
            if (answer.text.empty()) throw std::runtime_error(where() + ": an answer without text");
            right += answer.correct ? 1 : 0;
            b.answers.push_back(std::move(answer));
        }
        if (right != 1) throw std::runtime_error(where() + ": needs exactly one right answer");
        result.push_back(std::move(b));
    }
    return result;
}

std::vector<BankQuestion> QuestionBank::Load(const std::filesystem::path& bankFile) {
    std::ifstream in(bankFile);
    // A file that can't be opened is reported with its path; text that isn't valid JSON throws
    // from parse instead.
    if (!in) throw std::runtime_error("cannot read " + bankFile.string());
    return FromJson(nlohmann::json::parse(in));
}

void QuestionBank::WriteQuestions(SqliteConnection& c, const std::vector<BankQuestion>& questions) {
    // The four statements are prepared once and reused for every row. No transaction is opened
    // here, that is left to the caller.
    SqliteCommand question(c,
                           "INSERT INTO Question (gradeId, courseId, textInputPossible, miniGamePossible, lastAsked) "
                           "VALUES (@gradeId, @courseId, @textInput, @miniGame, NULL)");
    SqliteCommand questionText(c, "INSERT INTO QuestionLanguage (questionId, translation) VALUES (@questionId, @text)");
    SqliteCommand answer(c, "INSERT INTO Answer (isCorrect, questionId) VALUES (@isCorrect, @questionId)");
    SqliteCommand answerText(c, "INSERT INTO AnswerLanguage (answerId, translation) VALUES (@answerId, @text)");
    const auto run = [](SqliteCommand& cmd) {
        cmd.ExecuteNonQuery();
        // SQLite takes new bindings on an executed statement only after a reset.
        cmd.Reset();
    };
    for (const auto& q : questions) {
        question.Bind("@gradeId", static_cast<int>(q.grade))
            .Bind("@courseId", static_cast<int>(q.course))
            .Bind("@textInput", q.textInput)
            .Bind("@miniGame", q.miniGame);
        run(question);
        // Kept in a variable because the text and answer inserts below each change the last row
        // id.
        const std::int64_t questionId = c.LastInsertRowId();
        questionText.Bind("@questionId", questionId).Bind("@text", q.text);
        run(questionText);
        for (const auto& a : q.answers) {
            answer.Bind("@isCorrect", a.correct).Bind("@questionId", questionId);
            run(answer);
            // The last insert was the Answer row, so this is its id; running answerText first
            // would lose it.
            answerText.Bind("@answerId", c.LastInsertRowId()).Bind("@text", a.text);
            run(answerText);
        }
    }
}

void QuestionBank::WriteAchievements(SqliteConnection& c) {
    SqliteCommand cmd(c, "INSERT INTO Achievement (id, name) VALUES (@id, @name)");
    // The loop index is both the stored id and the position in the name array, so reordering the
    // names would renumber the achievements.
    for (int id = 0; id < kAchievementCount; ++id) {
        cmd.Bind("@id", id).Bind("@name", kAchievementCodeNames[static_cast<std::size_t>(id)]);
        cmd.ExecuteNonQuery();
        cmd.Reset();
    }
}

void QuestionBank::BuildDatabase(const std::vector<BankQuestion>& questions, const std::filesystem::path& output) {
    std::error_code ec;
    std::filesystem::create_directories(output.parent_path(), ec);
    // Staying in the output's directory keeps the rename on one file system.
    const std::filesystem::path temp = output.string() + ".tmp";
    // A leftover from an interrupted run could already hold tables, on which the schema's plain
    // CREATE TABLE fails.
    std::filesystem::remove(temp, ec);
    try {
        {
            // The inner scope destroys the connection before the file is renamed or removed.
            auto c = SqliteConnection::Create(temp.string());
            // The shipped file is one self-contained file; the game switches its
            // own copy to write-ahead logging.
            c.Exec("PRAGMA journal_mode=DELETE");
            c.Exec("BEGIN");
            Schema::Create(c);
            WriteAchievements(c);
            WriteQuestions(c, questions);
            c.Exec("COMMIT");
            // Runs once the rows are in, so the planner's statistics describe the filled tables.
            c.Exec("ANALYZE");
        }
        std::filesystem::rename(temp, output);
    } catch (...) {
        // The error_code form doesn't throw, so the original exception is the one passed on.
        std::filesystem::remove(temp, ec);
        throw;
    }
}
