#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Stored as gradeId; also used as a list index and in range tests.
enum class QuestionGrade : std::int32_t {
    Kleuter = 0,
    Eerste = 1,
    Tweede = 2,
    Derde = 3,
    Vierde = 4,
    Vijfde = 5,
    Zesde = 6,
    Ouder = 7,
};

// French is taught from the fifth grade on (and to parents): those grades
// have four courses, the others three. The one place that rule is written.
constexpr bool GradeHasFrench(QuestionGrade grade) { return grade >= QuestionGrade::Vijfde; }
constexpr int CourseCountOf(QuestionGrade grade) { return GradeHasFrench(grade) ? 4 : 3; }

inline constexpr int kQuestionGradeCount = 8;
// The enumeration's names as the question files and the bank write them.
inline constexpr std::array<std::string_view, kQuestionGradeCount> kQuestionGradeNames = {
    "Kleuter", "Eerste", "Tweede", "Derde", "Vierde", "Vijfde", "Zesde", "Ouder"};
