#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AnswerData.h"
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"

// One question. A '#' in the text marks a line break (FormatQuestionString).
// Shared by reference between the store, the question flow and the players.
struct Question {
    int id = 0;
    QuestionGrade questionGrade = QuestionGrade::Kleuter;
    QuestionCourse questionCourse = QuestionCourse::Math;
    std::string question;
    // In the order to show them; absent until loaded.
    std::optional<std::vector<AnswerData>> answers;
    bool textInputPossible = false;
    bool miniGamePossible = false;
};

using QuestionPtr = std::shared_ptr<Question>;
