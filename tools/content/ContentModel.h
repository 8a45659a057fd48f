#pragma once
// The in-memory question bank: what the text files and the generator produce
// and what the bank JSON holds.
#include <string>
#include <vector>

#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"

namespace content {

// The game's own enumerations: their numbers are what the database stores.
using Grade = QuestionGrade;
using Course = QuestionCourse;

constexpr int kGradeCount = kQuestionGradeCount;
constexpr int kCourseCount = kQuestionCourseCount;

struct BankAnswer {
    std::string text;
    bool correct = false;
};

struct BankQuestion {
    Grade grade = Grade::Kleuter;
    Course course = Course::Math;
    std::string text;
    bool textInput = false;
    bool miniGame = false;
    std::vector<BankAnswer> answers;
    // Where the question came from, for messages: "path:line" or "generator".
    std::string origin;
    bool generated = false;

    const BankAnswer* RightAnswer() const;
};

const char* GradeName(Grade grade);
const char* CourseName(Course course);
bool ParseGrade(const std::string& name, Grade& out);
bool ParseCourse(const std::string& name, Course& out);
// French is taught only in the two highest grades and to parents (GradeHasFrench).
bool GradeHasCourse(Grade grade, Course course);
// Typed answers exist for grades Eerste to Zesde and never for French.
bool TypingAllowed(Grade grade, Course course);
// Pools whose text-input turns must be served (practice runs of Eerste..Zesde).
bool TypingRequired(Grade grade, Course course);
// Kleuter and Eerste hear every text spoken.
bool IsReadAloud(Grade grade);

} // namespace content
