#pragma once
#include <cstdint>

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
