/*
 * Builds translation keys from course and grade numbers and turns them into the names and medal
 * titles shown to a player. The overloads without a Translation read the copy stored by
 * UseTranslation and then call the overloads that take one, so both give the same text for the
 * same record. Until a copy is stored they log an error and return the error text.
 */
#include "core/CourseNames.h"

#include <fmt/format.h>

#include <memory>

#include "core/Translation.h"
#include "engine/core/Log.h"

namespace {

// A copy, so a name asked for after the game-state manager is gone is still right.
std::unique_ptr<Translation>& InUse() {
    static std::unique_ptr<Translation> record;
    return record;
}

constexpr const char* kMedalPattern = "medaille_course";

} // namespace

void CourseNames::UseTranslation(const Translation& translation) {
    InUse() = std::make_unique<Translation>(translation);
}

std::string CourseNames::Key(QuestionCourse course, QuestionGrade grade) {
    return "component_settings_questionsliders_grade_" + std::to_string(static_cast<int>(grade)) + "_course_" +
           std::to_string(static_cast<int>(course));
}

// Leaves course and count untouched when it returns false.
bool CourseNames::MedalCourse(AchievementCode code, QuestionCourse& course, int& count) {
    // Codes 3..14 run course by course (Math, Language, WO, French) within each tier of 10, 20, 30.
    const int n = static_cast<int>(code);
    if (n < static_cast<int>(AchievementCode::Math10Questions) || n > static_cast<int>(AchievementCode::French30Questions)) {
        return false;
    }
    // Science20Questions is code 9, so offset is 6: 6 % 4 = 2 gives WO and 10 * (6 / 4 + 1) gives
    // 20. This relies on QuestionCourse numbering its courses in that same order from 0.
    const int offset = n - static_cast<int>(AchievementCode::Math10Questions);
    course = static_cast<QuestionCourse>(offset % 4);
    count = 10 * (offset / 4 + 1);
    return true;
}

std::string CourseName(const Translation& translation, QuestionCourse course, QuestionGrade grade) {
    return translation.GetParameterValue(CourseNames::Key(course, grade));
}

std::string CourseName(QuestionCourse course, QuestionGrade grade) {
    const auto& record = InUse();
    if (!record) {
        engine::Log::Error("CourseNames - CourseName : no translation handed in yet for " +
                           CourseNames::Key(course, grade));
        return Translation::kErrorText;
    }
    return CourseName(*record, course, grade);
}

std::string AchievementTitle(const Translation& translation, AchievementCode code, QuestionGrade grade) {
    QuestionCourse course{};
    int count = 0;
    if (!CourseNames::MedalCourse(code, course, count)) {
        return translation.GetParameterValue("medaille_" + std::to_string(static_cast<int>(code)));
    }
    const std::string pattern = translation.GetParameterValue(kMedalPattern);
    // The pattern is text from the translation, so it can only be checked while running; fmt
    // throws on a malformed one, and the medal then falls back to its plain numbered title.
    try {
        return fmt::format(fmt::runtime(pattern), CourseName(translation, course, grade), count);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : CourseNames - AchievementTitle : ") + e.what());
        return translation.GetParameterValue("medaille_" + std::to_string(static_cast<int>(code)));
    }
}

std::string AchievementTitle(AchievementCode code, QuestionGrade grade) {
    const auto& record = InUse();
    if (!record) {
        engine::Log::Error("CourseNames - AchievementTitle : no translation handed in yet");
        return Translation::kErrorText;
    }
    return AchievementTitle(*record, code, grade);
}
