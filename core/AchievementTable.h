#pragma once
// The achievement table, the one place it is written: per code what it
// counts (kind), for which course, from which number on, and the step of its
// medal (the rim metal). The rules that award them, the rows of the
// Achievement table and the medal pictures all read it.
#include <array>

#include "core/AchievementCode.h"
#include "core/QuestionCourse.h"

enum class AchievementKind {
    Wins,    // games won
    Course,  // questions of one course answered correctly
    Games,   // games played
    Points,  // points in one game
    Days,    // different days played
};

struct AchievementRule {
    AchievementCode code;
    AchievementKind kind;
    QuestionCourse course;  // for AchievementKind::Course
    int threshold;          // the number the achievement asks for
    int tier;               // the medal's step, an index into the medal tiers of the palette
};

// In code order: kAchievementTable[n].code is AchievementCode n.
inline constexpr std::array<AchievementRule, kAchievementCount> kAchievementTable = {{
    {AchievementCode::Won3Times, AchievementKind::Wins, QuestionCourse::Math, 3, 0},
    {AchievementCode::Won5Times, AchievementKind::Wins, QuestionCourse::Math, 5, 1},
    {AchievementCode::Won10Times, AchievementKind::Wins, QuestionCourse::Math, 10, 2},
    {AchievementCode::Math10Questions, AchievementKind::Course, QuestionCourse::Math, 10, 0},
    {AchievementCode::Language10Questions, AchievementKind::Course, QuestionCourse::Language, 10, 0},
    {AchievementCode::Science10Questions, AchievementKind::Course, QuestionCourse::WO, 10, 0},
    {AchievementCode::French10Questions, AchievementKind::Course, QuestionCourse::French, 10, 0},
    {AchievementCode::Math20Questions, AchievementKind::Course, QuestionCourse::Math, 20, 1},
    {AchievementCode::Language20Questions, AchievementKind::Course, QuestionCourse::Language, 20, 1},
    {AchievementCode::Science20Questions, AchievementKind::Course, QuestionCourse::WO, 20, 1},
    {AchievementCode::French20Questions, AchievementKind::Course, QuestionCourse::French, 20, 1},
    {AchievementCode::Math30Questions, AchievementKind::Course, QuestionCourse::Math, 30, 2},
    {AchievementCode::Language30Questions, AchievementKind::Course, QuestionCourse::Language, 30, 2},
    {AchievementCode::Science30Questions, AchievementKind::Course, QuestionCourse::WO, 30, 2},
    {AchievementCode::French30Questions, AchievementKind::Course, QuestionCourse::French, 30, 2},
    {AchievementCode::Played5Games, AchievementKind::Games, QuestionCourse::Math, 5, 0},
    {AchievementCode::Played10Games, AchievementKind::Games, QuestionCourse::Math, 10, 1},
    {AchievementCode::Played15Games, AchievementKind::Games, QuestionCourse::Math, 15, 2},
    {AchievementCode::Played20Games, AchievementKind::Games, QuestionCourse::Math, 20, 3},
    {AchievementCode::Points40InGame, AchievementKind::Points, QuestionCourse::Math, 40, 1},
    {AchievementCode::Points50InGame, AchievementKind::Points, QuestionCourse::Math, 50, 2},
    {AchievementCode::Played5Days, AchievementKind::Days, QuestionCourse::Math, 5, 0},
    {AchievementCode::Played10Days, AchievementKind::Days, QuestionCourse::Math, 10, 1},
    {AchievementCode::Played15Days, AchievementKind::Days, QuestionCourse::Math, 15, 2},
}};

// The table is in code order (checked when this header compiles).
constexpr bool AchievementTableInCodeOrder() {
    for (int i = 0; i < kAchievementCount; ++i)
        if (static_cast<int>(kAchievementTable[static_cast<std::size_t>(i)].code) != i) return false;
    return true;
}
static_assert(AchievementTableInCodeOrder(), "kAchievementTable must list the codes in order");
