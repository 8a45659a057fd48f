// What a practice run plans and asks: the question types per grade (typed
// questions only from the first to the sixth grade, the minigame always
// last), the minigame's odds, the course drawn from the course mix, and a
// French question on a typed turn asked as multiple choice.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "PracticeFixture.h"
#include "board/panels/CanvasGame.h"

namespace {

using practicetest::PracticeTest;

// A plan holds only the turns with a fixed type: the minigame first in the list although it is
// played last, then the typed turns. The other turns have no entry, so the expected size is 1 plus
// the typed count, such as 3 for Eerste and 1 for Kleuter.
TEST(ExercisePlan, TypedTurnsPerGradeAndTheMinigameLast) {
    struct Case {
        QuestionGrade grade;
        int typed;
    };
    for (const Case c : {Case{QuestionGrade::Kleuter, 0}, Case{QuestionGrade::Eerste, 2},
                         Case{QuestionGrade::Vijfde, 2}, Case{QuestionGrade::Ouder, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        std::set<int> typedTurnsSeen;
        // The typed turns are drawn at random, so one plan proves little. Planning 300 times per
        // grade tests the range on many draws and lets typedTurnsSeen collect each turn before the
        // minigame.
        for (int n = 0; n < 300; ++n) {
            const auto plan = ExerciseManager::PlanForGrade(c.grade);
            // Fatal on a mismatch, because front() below must not be called on an empty plan.
            ASSERT_EQ(plan.size(), static_cast<std::size_t>(1 + c.typed));
            EXPECT_TRUE(IsMiniGameType(plan.front().questionType));
            EXPECT_EQ(plan.front().turn, ExerciseManager::maxTurns);
            // A set, so two typed entries on the same turn would count once and fail the size
            // check after the loop.
            std::set<int> turns;
            for (std::size_t i = 1; i < plan.size(); ++i) {
                EXPECT_EQ(plan[i].questionType, QuestionType::TEXTINPUT);
                EXPECT_GE(plan[i].turn, 1);
                EXPECT_LE(plan[i].turn, ExerciseManager::maxTurns - 1);
                turns.insert(plan[i].turn);
                typedTurnsSeen.insert(plan[i].turn);
            }
            EXPECT_EQ(turns.size(), static_cast<std::size_t>(c.typed));  // two different turns
        }
        // Over many runs every turn before the minigame comes up as a typed one.
        EXPECT_EQ(typedTurnsSeen.size(), c.typed ? static_cast<std::size_t>(ExerciseManager::maxTurns - 1) : 0u);
    }
}

TEST(ExercisePlan, MinigameOdds) {
    struct Case {
        float r1, r2;
        QuestionType type;
    };
    // The first number alone decides for the cannon game, with the cut between 0.33 and 0.34.
    // Those rows pass 0.9 as second number, which lies on the fish side, to show that it is
    // ignored there. Otherwise the second number splits squid from fish between 0.66 and 0.67.
    for (const Case c : {Case{0.0f, 0.9f, QuestionType::CANNONGAME}, Case{0.33f, 0.9f, QuestionType::CANNONGAME},
                         Case{0.34f, 0.0f, QuestionType::SQUIDGAME}, Case{0.9f, 0.66f, QuestionType::SQUIDGAME},
                         Case{0.9f, 0.67f, QuestionType::FISHGAME}, Case{1.0f, 1.0f, QuestionType::FISHGAME}}) {
        SCOPED_TRACE(std::to_string(c.r1) + " " + std::to_string(c.r2));
        EXPECT_EQ(ExerciseManager::MinigameFor(c.r1, c.r2), c.type);
    }
}

TEST(ExercisePlan, CourseFromTheCourseMix) {
    const std::vector<Settings> three{{1, QuestionCourse::Math, 1, 0.5f}, {2, QuestionCourse::Language, 1, 0.3f},
                                      {3, QuestionCourse::WO, 1, 0.2f}};
    const std::vector<Settings> four{{1, QuestionCourse::Math, 1, 0.25f}, {2, QuestionCourse::Language, 1, 0.25f},
                                     {3, QuestionCourse::WO, 1, 0.25f}, {4, QuestionCourse::French, 1, 0.25f}};
    struct Case {
        const std::vector<Settings>* mix;
        float r;
        QuestionCourse course;
    };
    // The shares add up in row order and a bound belongs to the next course. With three rows the
    // bounds are 0.5 and 0.8, so 0.49 gives Math, 0.5 Language and 0.8 WO. A draw of exactly 1.0
    // must still land on the last row.
    for (const Case c : {Case{&three, 0.0f, QuestionCourse::Math}, Case{&three, 0.49f, QuestionCourse::Math},
                         Case{&three, 0.5f, QuestionCourse::Language}, Case{&three, 0.79f, QuestionCourse::Language},
                         Case{&three, 0.8f, QuestionCourse::WO}, Case{&three, 1.0f, QuestionCourse::WO},
                         Case{&four, 0.24f, QuestionCourse::Math}, Case{&four, 0.5f, QuestionCourse::WO},
                         Case{&four, 0.75f, QuestionCourse::French}, Case{&four, 1.0f, QuestionCourse::French}}) {
        SCOPED_TRACE(std::to_string(c.mix->size()) + " rows, r " + std::to_string(c.r));
        EXPECT_EQ(ExerciseManager::CourseFor(*c.mix, c.r), c.course);
    }
    // Another number of rows asks math; a missing mix or course is an error for the caller to log.
    EXPECT_EQ(ExerciseManager::CourseFor(std::vector<Settings>{three[1], three[2]}, 0.9f), QuestionCourse::Math);
    EXPECT_THROW(ExerciseManager::CourseFor(std::nullopt, 0.5f), std::runtime_error);
    // Three rows, so the row count is accepted, but Language stands twice and WO is missing. The
    // draw of 0.9 lies past 0.5 + 0.3, in the part that belongs to WO.
    EXPECT_THROW(ExerciseManager::CourseFor(std::vector<Settings>{three[0], three[1], three[1]}, 0.9f),
                 std::runtime_error);
}

class ExerciseAskTest : public PracticeTest {};

TEST_F(ExerciseAskTest, AFrenchQuestionOnATypedTurnIsAskedAsMultipleChoice) {
    const PlayerPtr noor = AddPlayer("Noor", QuestionGrade::Vijfde);
    ASSERT_TRUE(noor && noor->settings && noor->settings->size() == 4u);
    // French gets the whole mix before the run starts, so no draw can pick another course.
    for (auto& s : *noor->settings) s.percentage = s.questionCourse == QuestionCourse::French ? 1.0f : 0.0f;
    ExerciseManager* run = StartRun(noor);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Question()->IsShown(); }, 4000));
    Settle();
    // Whatever the draw planned, turn 1 is typed now.
    auto plan = std::make_shared<DataManager::QuestionTypeSchedule>();
    (*plan)[noor] = {{QuestionType::CANNONGAME, 10}, {QuestionType::TEXTINPUT, 1}, {QuestionType::TEXTINPUT, 2}};
    // Set only once the first question is up, so the plan drawn at the start cannot replace it.
    // Nothing has been answered yet, so the run is still on turn 1.
    data->SetQuestionTypes(plan);
    // Without this the wait below could be met by the question already on screen instead of the
    // new one.
    Question()->Hide();
    run->NextQuestion();
    EXPECT_EQ(run->currentQuestionType(), QuestionType::MULTIPLECHOICE);
    ASSERT_TRUE(FramesUntil([&] { return Question()->IsShown(); }, 4000));
    EXPECT_EQ(Question()->shownType(), QuestionType::MULTIPLECHOICE);
    EXPECT_EQ(Question()->currentQuestion->questionCourse, QuestionCourse::French);
    EXPECT_EQ(LogLinesContaining("CATCH : ExerciseManager"), 0);
}

TEST_F(ExerciseAskTest, AMissingCourseMixIsLoggedAndAsksMath) {
    const PlayerPtr lotte = AddPlayer("Lotte", QuestionGrade::Derde);
    ASSERT_TRUE(lotte);
    // An empty mix makes CourseFor throw, as in the nullopt case above. The run has to catch that
    // and still show a question.
    lotte->settings.reset();
    ExerciseManager* run = StartRun(lotte);
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Question()->IsShown(); }, 4000));
    EXPECT_EQ(LogLinesContaining("CATCH : ExerciseManager - NextQuestion : the player's course mix is not loaded"), 1);
    EXPECT_EQ(Question()->currentQuestion->questionCourse, QuestionCourse::Math);
}

} // namespace
