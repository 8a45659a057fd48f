#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Stored as courseId; also used as a list index.
enum class QuestionCourse : std::int32_t { Math = 0, Language = 1, WO = 2, French = 3 };

inline constexpr int kQuestionCourseCount = 4;
// The enumeration's names as the question files and the bank write them.
inline constexpr std::array<std::string_view, kQuestionCourseCount> kQuestionCourseNames = {"Math", "Language", "WO",
                                                                                          "French"};
