#pragma once
// What the bot is asked to play: how many games, which players (name and
// grade, in selection order), how often it answers right, the seed and mode.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/QuestionGrade.h"

struct AutoPlayPlayer {
    std::string name;
    QuestionGrade grade = QuestionGrade::Eerste;
};

struct AutoPlayOptions {
    int games = 0;  // 0: no bot
    std::vector<AutoPlayPlayer> players;
    float right = 0.7f;
    std::optional<std::uint64_t> seed;
    std::string mode = "board";
    std::string shotsDir;  // when set: a screenshot of each first moment (wheel, tile choice, question, ...)
    // After the last game: continue from the end screen to the menu, back to the main menu, each left still a while.
    bool endInMenu = false;

    // "Lotte:Eerste,Milan:Derde": one to four players, grades as stored; empty on success, else the reason.
    static std::string ParsePlayers(const std::string& text, std::vector<AutoPlayPlayer>& out);
    static std::optional<QuestionGrade> GradeByName(const std::string& name);
    static const char* GradeName(QuestionGrade grade);
};
