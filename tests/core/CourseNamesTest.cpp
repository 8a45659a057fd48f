// One name per course and grade band, and medal titles that follow it.
#include <gtest/gtest.h>

#include <string>

#include "core/CourseNames.h"
#include "core/Translation.h"

namespace {

// Kleuter says "Tellen", Tweede "Rekenen", Ouder "Wiskunde"; one medal pattern.
Translation Fixture() {
    // Grade 1 has no course name here, which the error text check needs. "medaille_3" says
    // "Wiskunde" although Kleuter calls the course "Tellen", so a title shows whether it came from
    // the pattern or from the medal's own text.
    return Translation::FromJson(R"({
        "component_settings_questionsliders_grade_0_course_0": "Tellen",
        "component_settings_questionsliders_grade_2_course_0": "Rekenen",
        "component_settings_questionsliders_grade_2_course_2": "De wereld",
        "component_settings_questionsliders_grade_6_course_3": "Frans",
        "component_settings_questionsliders_grade_7_course_0": "Wiskunde",
        "medaille_0": "3 keer gewonnen",
        "medaille_3": "Wiskunde: 10 vragen juist",
        "medaille_20": "50 punten in één spel",
        "medaille_course": "{0}: {1} vragen juist"
    })");
}

TEST(CourseNamesTest, NamesComeFromTheGradesKey) {
    const Translation t = Fixture();
    // The key is put together from the enum numbers: Tweede is 2 and WO is 2, hence
    // grade_2_course_2. Renumbering either enum would cut the names loose from the translation
    // texts.
    EXPECT_EQ(CourseNames::Key(QuestionCourse::WO, QuestionGrade::Tweede),
              "component_settings_questionsliders_grade_2_course_2");
    EXPECT_EQ(CourseName(t, QuestionCourse::Math, QuestionGrade::Kleuter), "Tellen");
    EXPECT_EQ(CourseName(t, QuestionCourse::Math, QuestionGrade::Tweede), "Rekenen");
    EXPECT_EQ(CourseName(t, QuestionCourse::Math, QuestionGrade::Ouder), "Wiskunde");
    // A grade whose key has no text gets the error text, never another grade's name.
    EXPECT_EQ(CourseName(t, QuestionCourse::Math, QuestionGrade::Eerste), Translation::kErrorText);
}

// The overloads without a Translation argument read the record given to UseTranslation, so that
// call has to come first.
TEST(CourseNamesTest, TheHandedInRecordServesEveryScreen) {
    Translation t = Fixture();
    CourseNames::UseTranslation(t);
    t = Translation{}; // the names were copied
    EXPECT_EQ(CourseName(QuestionCourse::Math, QuestionGrade::Kleuter), "Tellen");
    // The fixture has no title of its own for this medal, so the text can only be the pattern with
    // {0} as "Frans" and {1} as 30.
    EXPECT_EQ(AchievementTitle(AchievementCode::French30Questions, QuestionGrade::Zesde), "Frans: 30 vragen juist");
}

TEST(CourseNamesTest, MedalTitlesNameTheCourseAsThePlayersGradeDoes) {
    const Translation t = Fixture();
    struct Case {
        AchievementCode code;
        QuestionGrade grade;
        const char* title;
    };
    // The last two rows are medals without a course: they keep their own text, whatever the grade.
    for (const Case& c : {Case{AchievementCode::Math10Questions, QuestionGrade::Kleuter, "Tellen: 10 vragen juist"},
                          Case{AchievementCode::Math20Questions, QuestionGrade::Tweede, "Rekenen: 20 vragen juist"},
                          Case{AchievementCode::Science30Questions, QuestionGrade::Tweede, "De wereld: 30 vragen juist"},
                          Case{AchievementCode::French10Questions, QuestionGrade::Zesde, "Frans: 10 vragen juist"},
                          Case{AchievementCode::Won3Times, QuestionGrade::Kleuter, "3 keer gewonnen"},
                          Case{AchievementCode::Points50InGame, QuestionGrade::Ouder, "50 punten in één spel"}}) {
        EXPECT_EQ(AchievementTitle(t, c.code, c.grade), c.title) << static_cast<int>(c.code);
    }
}

TEST(CourseNamesTest, EveryCourseMedalKnowsItsCourseAndCount) {
    int medals = 0;
    for (int n = 0; n < kAchievementCount; ++n) {
        QuestionCourse course{};
        int count = 0;
        // Returns false for a medal without a course; course and count are only used after a true.
        if (!CourseNames::MedalCourse(static_cast<AchievementCode>(n), course, count)) {
            continue;
        }
        ++medals;
        // The code names say it too: "Math20Questions", "Science10Questions" (WO), ...
        const std::string name(AchievementCodeName(static_cast<AchievementCode>(n)));
        const char* prefixes[] = {"Math", "Language", "Science", "French"};
        // The course number is the index into prefixes, so their order must follow the enum: Math
        // 0, Language 1, WO 2, French 3. Calling rfind with position 0 tests whether the name
        // starts with the prefix.
        EXPECT_EQ(name.rfind(prefixes[static_cast<int>(course)], 0), 0u) << name;
        EXPECT_NE(name.find(std::to_string(count) + "Questions"), std::string::npos) << name;
    }
    // Without this total, a MedalCourse that answered false for each code would skip all the
    // checks above and still pass. Twelve fits four courses with three counts each.
    EXPECT_EQ(medals, 12);
}

TEST(CourseNamesTest, ABrokenPatternFallsBackToTheSharedTitle) {
    Translation t = Fixture();
    // The pattern gets two values, {0} and {1}, so {3} refers to nothing. The title then comes
    // from "medaille_3", recognisable by "Wiskunde" where the pattern would have given "Tellen".
    t.medaille_course = "{0}: {3} vragen juist";
    EXPECT_EQ(AchievementTitle(t, AchievementCode::Math10Questions, QuestionGrade::Kleuter),
              "Wiskunde: 10 vragen juist");
}

} // namespace
