#pragma once
#include "core/QuestionCourse.h"

// One course of a player's course mix; percentage is a fraction (0.25 = 25 %).
struct Settings {
    int id = 0;
    QuestionCourse questionCourse = QuestionCourse::Math;
    int playerId = 0;
    float percentage = 0.0f;

    Settings() = default;
    Settings(int id_, QuestionCourse course, int playerId_, float percentage_)
        : id(id_), questionCourse(course), playerId(playerId_), percentage(percentage_) {}
};
