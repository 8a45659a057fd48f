/*
 * Ties grades and courses to their names and decides which grades have French, typed answers and
 * speech. The name tables are indexed by enum number, so table order and enum order must agree for
 * both printing and parsing.
 */
#include "tools/content/ContentModel.h"

#include <array>

namespace content {

namespace {
// The names are NUL-terminated literals, so data() is a C string.
constexpr const auto& kGradeNames = kQuestionGradeNames;
constexpr const auto& kCourseNames = kQuestionCourseNames;
} // namespace

const BankAnswer* BankQuestion::RightAnswer() const {
    // The first marked answer wins. The pointer leads into answers, so it is lost when that vector
    // changes.
    for (const auto& answer : answers) {
        if (answer.correct) {
            return &answer;
        }
    }
    return nullptr;
}

// at() throws std::out_of_range for a number outside the table.
const char* GradeName(Grade grade) { return kGradeNames.at(static_cast<std::size_t>(grade)).data(); }

const char* CourseName(Course course) { return kCourseNames.at(static_cast<std::size_t>(course)).data(); }

bool ParseGrade(const std::string& name, Grade& out) {
    for (std::size_t i = 0; i < kGradeNames.size(); ++i) {
        // An exact match, capitals included; without one, out keeps its old value.
        if (name == kGradeNames[i]) {
            out = static_cast<Grade>(i);
            return true;
        }
    }
    return false;
}

bool ParseCourse(const std::string& name, Course& out) {
    for (std::size_t i = 0; i < kCourseNames.size(); ++i) {
        if (name == kCourseNames[i]) {
            out = static_cast<Course>(i);
            return true;
        }
    }
    return false;
}

bool GradeHasCourse(Grade grade, Course course) {
    if (course != Course::French) {
        return true;
    }
    return GradeHasFrench(grade);
}

bool TypingAllowed(Grade grade, Course course) {
    // Relies on Eerste to Zesde being consecutive in the enum.
    return course != Course::French && grade >= Grade::Eerste && grade <= Grade::Zesde;
}

bool TypingRequired(Grade grade, Course course) { return TypingAllowed(grade, course); }

bool IsReadAloud(Grade grade) { return grade == Grade::Kleuter || grade == Grade::Eerste; }

} // namespace content
