/*
 * Plain value record that ties an answer's text and correctness to a question by id; a
 * default-constructed one counts as wrong.
 */
#pragma once
#include <string>
#include <utility>

// One answer of a question.
struct AnswerData {
    int answerId = 0;
    bool isCorrect = false;
    int questionId = 0;
    std::string answerText;

    AnswerData() = default;
    AnswerData(int answerId_, bool isCorrect_, int questionId_, std::string answerText_)
        : answerId(answerId_), isCorrect(isCorrect_), questionId(questionId_), answerText(std::move(answerText_)) {}
};
