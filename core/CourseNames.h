#pragma once
// The one name a player sees for a course. Names go by grade band (a
// kindergartner counts, "Tellen"; a first grader does "Rekenen"; from the
// third grade on it is "Wiskunde"), and every screen and medal that names a
// course for a player asks here, so that one player never sees two names.
//
// The names are the translation texts
// component_settings_questionsliders_grade_<grade>_course_<course>; a course
// medal's title is the text medaille_course, "{0}: {1} vragen juist", with
// {0} the course name and {1} the medal's count. The titles medaille_0 ..
// medaille_23 stay as the titles of the shared achievement definitions.
//
// Main thread only, like every screen that shows a name.
#include <string>

#include "core/AchievementCode.h"
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"

class Translation;

class CourseNames {
public:
    // The record the two-argument functions read from. The game-state manager
    // hands in its record as soon as it has read it; the names are copied, so
    // the record need not outlive this call.
    static void UseTranslation(const Translation& translation);

    // The translation key of a course's name for a grade.
    static std::string Key(QuestionCourse course, QuestionGrade grade);

    // The course a course medal counts and the number of right answers it
    // asks for (10, 20 or 30); false for the medals that name no course.
    static bool MedalCourse(AchievementCode code, QuestionCourse& course, int& count);
};

// The course's name for a player of this grade. Before any record was handed
// in, or for a key without text, the translation's error text (and one log line).
std::string CourseName(QuestionCourse course, QuestionGrade grade);
std::string CourseName(const Translation& translation, QuestionCourse course, QuestionGrade grade);

// An achievement's title as a player of this grade sees it: a course medal
// names the course as CourseName does; every other medal has its medaille_<n> title.
std::string AchievementTitle(AchievementCode code, QuestionGrade grade);
std::string AchievementTitle(const Translation& translation, AchievementCode code, QuestionGrade grade);
