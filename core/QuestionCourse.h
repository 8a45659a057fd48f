#pragma once
#include <cstdint>

// Stored as courseId; also used as a list index.
enum class QuestionCourse : std::int32_t { Math = 0, Language = 1, WO = 2, French = 3 };
