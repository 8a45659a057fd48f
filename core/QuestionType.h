#pragma once
#include <cstdint>

// The minigame types are the range CANNONGAME..SQUIDGAME; queries test for it.
enum class QuestionType : std::int32_t {
    UNDEFINED = 0,
    MULTIPLECHOICE = 1,
    TEXTINPUT = 2,
    CANNONGAME = 3,
    FISHGAME = 4,
    SQUIDGAME = 5,
};

inline bool IsMiniGameType(QuestionType type) {
    return type >= QuestionType::CANNONGAME && type <= QuestionType::SQUIDGAME;
}
