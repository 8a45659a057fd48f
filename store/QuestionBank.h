#pragma once
// The learning content as the content tool hands it over (the bank JSON), and
// how it goes into a database: questions, answers, their texts, and the
// achievement definitions.
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"

class SqliteConnection;

struct BankAnswer {
    std::string text;
    bool correct = false;
};

struct BankQuestion {
    QuestionGrade grade = QuestionGrade::Kleuter;
    QuestionCourse course = QuestionCourse::Math;
    std::string text;
    bool textInput = false;
    bool miniGame = false;
    std::vector<BankAnswer> answers;
};

class QuestionBank {
public:
    // Throws std::runtime_error naming the question when the bank is malformed
    // (grade or course out of range, no text, not exactly one right answer).
    static std::vector<BankQuestion> FromJson(const nlohmann::json& bank);
    static std::vector<BankQuestion> Load(const std::filesystem::path& bankFile);

    // Appends the questions; ids follow on from those present.
    static void WriteQuestions(SqliteConnection& connection, const std::vector<BankQuestion>& questions);
    // The 24 Achievement rows: ids 0 to 23 with their internal names.
    static void WriteAchievements(SqliteConnection& connection);

    // Makes a complete database file from scratch: written beside the output
    // and renamed into place, so a failed build never leaves a half file.
    static void BuildDatabase(const std::vector<BankQuestion>& questions, const std::filesystem::path& output);
};
