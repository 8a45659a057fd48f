// Practice runs in the real "Exercise" scene on a real database: a run of
// right answers and one of wrong answers booked into the profile and read
// back from the database, the end screen with the run's new medals, restart
// (with its usage log line) and switching player, a run left half-way from
// the pause, and a run for a grade whose questions never arrive.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "PracticeFixture.h"
#include "achievements/Achievement.h"
#include "board/panels/CanvasGame.h"
#include "board/panels/PanelPause.h"
#include "board/panels/PanelStartMinigame.h"
#include "core/Analytics.h"
#include "core/AnalyticsEvents.h"
#include "core/CourseNames.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/io/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "practice/PanelExerciseProgress.h"

namespace {

using practicetest::PracticeTest;

struct Recorder : Analytics::Client {
    std::vector<std::string> lines;
    bool Write(std::string_view name, std::string_view parameter, std::string_view value) override {
        lines.push_back(std::string(name) + " " + std::string(parameter) + "=" + std::string(value));
        return true;
    }
};

class ExerciseRunTest : public PracticeTest {
protected:
    void TearDown() override {
        Analytics::Install(nullptr);
        PracticeTest::TearDown();
    }
    int Stored(const std::string& column, int playerId) const {
        return Count("SELECT " + column + " FROM Player WHERE id = " + std::to_string(playerId));
    }
    int StoredStatistics(const std::string& column, int playerId) const {
        return Count("SELECT SUM(" + column + ") FROM Statistics WHERE playerId = " + std::to_string(playerId));
    }
};

TEST_F(ExerciseRunTest, RunsAreBookedShownAndRestartedForTheSamePlayer) {
    auto recorder = std::make_shared<Recorder>();
    Analytics::Install(recorder);
    Analytics::SetReady(recorder.get(), true);
    const PlayerPtr lotte = AddPlayer("Lotte", QuestionGrade::Eerste);
    ASSERT_TRUE(lotte && lotte->settings);
    // Only arithmetic: ten right answers earn the first course medal in this run.
    for (auto& s : *lotte->settings) s.percentage = s.questionCourse == QuestionCourse::Math ? 1.0f : 0.0f;
    ExerciseManager* run = StartRun(lotte);
    ASSERT_NE(run, nullptr);

    // Every answer right: ten points, two of them typed, the tenth the minigame
    // (played on the question panel here, as no minigame scene is registered).
    const auto asked = PlayRun([](int) { return true; });
    // The end of the run sounds once, at half volume.
    int victories = 0;
    for (const auto& r : audio->Played())
        if (r.clip.find("victory") != std::string::npos) {
            ++victories;
            EXPECT_FLOAT_EQ(r.volume, 0.5f);
        }
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), QuestionType::TEXTINPUT), 2);
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_NE(asked.back(), QuestionType::TEXTINPUT);
    const PlayerScorePtr score = data->playerScores.front();
    EXPECT_EQ(score->score, 10);
    EXPECT_EQ(score->questionsAnswered, 10);
    EXPECT_EQ(data->currentTurn, 11);
    EXPECT_FALSE(data->IsGameStarted());

    PanelEndExercise* end = End();
    EXPECT_EQ(end->textTitle->text(), "Je had 10 van de 10 vragen juist!");
    EXPECT_EQ(end->textPlayerName->text(), "Goed gedaan, Lotte!");
    EXPECT_EQ(end->textPlayerScore->text(), "10ptn");
    const auto* pause = engine::Object::FindObjectOfType<PanelPause>();
    ASSERT_TRUE(pause && pause->buttonPause);
    EXPECT_FALSE(pause->buttonPause->gameObject().activeInHierarchy());  // the run is over
    // The medals of this run, each titled as a first grader knows it.
    ASSERT_TRUE(score->achievementsNew);
    const auto items = end->Items();
    ASSERT_EQ(items.size(), score->achievementsNew->size());
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front()->achievementText->text(), "Rekenen: 10 vragen juist");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const AchievementCode code = (*score->achievementsNew)[i];
        EXPECT_EQ(items[i]->achievementData->id, static_cast<int>(code));
        EXPECT_EQ(items[i]->achievementText->text(), AchievementTitle(code, QuestionGrade::Eerste));
    }
    EXPECT_EQ(end->textAchievements->text(),
              items.size() == 1 ? "Hoera, een nieuwe medaille!" : "Hoera, nieuwe medailles!");

    // Read back from the database: the points, the game, the first day, every answer.
    EXPECT_EQ(Stored("totalScore", lotte->id), 10);
    EXPECT_EQ(Stored("numberOfGamesPlayed", lotte->id), 1);
    EXPECT_EQ(Stored("differentDaysPlayed", lotte->id), 1);
    EXPECT_EQ(StoredStatistics("numberOfAnsweredQuestions", lotte->id), 10);
    EXPECT_EQ(StoredStatistics("numberOfCorrectlyAnsweredQuestions", lotte->id), 10);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerAchievement WHERE playerId = " + std::to_string(lotte->id)),
              static_cast<int>(items.size()));
    // No eleventh question is asked.
    Frames(60);
    EXPECT_FALSE(Question()->IsShown());

    // Restart: the usage log counts a started run, and the same player starts at turn 1 with nothing.
    end->buttonRestart->Press();
    end->buttonRestart->Press();  // a second tap before the reload does nothing
    Frames(3);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{std::string(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE) +
                                                         " platform=" + engine::Application::OperatingSystem()}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::EXERCISE);
    ASSERT_EQ(data->playerScores.size(), 1u);
    EXPECT_EQ(data->playerScores.front()->playerID, lotte->id);
    EXPECT_EQ(data->playerScores.front()->score, 0);
    EXPECT_EQ(data->currentTurn, 1);
    EXPECT_FALSE(End()->IsShown());

    // Every answer wrong: no points, the same day is not counted again.
    // (The locked medal pictures, which this fixture does not load.)
    for (const AchievementDataPtr& d : data->achievementDatas)
        if (d) d->spriteDisabled = engine::Sprite::Solid("medal_" + std::to_string(d->id) + "_off", 4, 4, 90, 90, 90);
    PlayRun([](int) { return false; });
    EXPECT_EQ(End()->textTitle->text(), "Je had 0 van de 10 vragen juist!");
    EXPECT_EQ(End()->textPlayerName->text(), "Goed geprobeerd, Lotte!");  // no "well done" without one right
    EXPECT_EQ(End()->textPlayerScore->text(), "10ptn");
    EXPECT_EQ(Stored("totalScore", lotte->id), 10);
    EXPECT_EQ(Stored("numberOfGamesPlayed", lotte->id), 2);
    EXPECT_EQ(Stored("differentDaysPlayed", lotte->id), 1);
    EXPECT_EQ(StoredStatistics("numberOfAnsweredQuestions", lotte->id), 20);
    EXPECT_EQ(StoredStatistics("numberOfCorrectlyAnsweredQuestions", lotte->id), 10);
    EXPECT_GT(Count("SELECT COUNT(*) FROM PlayerFaultyQuestion WHERE playerId = " + std::to_string(lotte->id)), 0);
    // No medal this time: the locked one to aim for is the next games-played medal.
    EXPECT_TRUE(End()->Items().empty());
    ASSERT_TRUE(End()->noAchievements && End()->noAchievements->activeSelf());
    const AchievementDataPtr aim = PanelEndExercise::MedalToAimFor(*lotte, data->achievementDatas);
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->id, static_cast<int>(AchievementCode::Played5Games));
    EXPECT_EQ(End()->noAchievements->GetComponent<engine::Image>()->sprite(), aim->spriteDisabled);

    // Another player: back to the player choice.
    End()->buttonSwitchPlayer->Press();
    Frames(3);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    EXPECT_EQ(recorder->lines.size(), 1u);
}

TEST(PanelEndExercise, TheMedalToAimForIsTheNextGamesPlayedMedalNotYetEarned) {
    std::vector<AchievementDataPtr> definitions;
    for (int id = 0; id < kAchievementCount; ++id) definitions.push_back(std::make_shared<AchievementData>(id, ""));
    const auto with = [&](std::vector<AchievementCode> codes) {
        Player player;
        for (AchievementCode c : codes) player.achievements.push_back(definitions[static_cast<std::size_t>(c)]);
        return player;
    };
    using C = AchievementCode;
    const struct {
        std::vector<C> earned;
        std::optional<C> aim;
    } cases[] = {
        {{}, C::Played5Games},
        {{C::Math10Questions, C::Played5Games}, C::Played10Games},
        {{C::Played5Games, C::Played10Games, C::Played15Games}, C::Played20Games},
        {{C::Played5Games, C::Played10Games, C::Played15Games, C::Played20Games}, std::nullopt},
    };
    for (const auto& c : cases) {
        const AchievementDataPtr aim = PanelEndExercise::MedalToAimFor(with(c.earned), definitions);
        if (!c.aim) {
            EXPECT_FALSE(aim);
            continue;
        }
        ASSERT_TRUE(aim);
        EXPECT_EQ(aim->id, static_cast<int>(*c.aim));
    }
}

TEST_F(ExerciseRunTest, ATypedAnswerIsTypedOnTheKeyboardAndHandedInWithReturn) {
    const PlayerPtr lotte = AddPlayer("Lotte", QuestionGrade::Eerste);
    ASSERT_TRUE(lotte);
    auto plan = std::make_shared<DataManager::QuestionTypeSchedule>();
    (*plan)[lotte] = {{QuestionType::FISHGAME, 10}, {QuestionType::TEXTINPUT, 2}, {QuestionType::TEXTINPUT, 3}};
    ExerciseManager* run = StartRun(lotte);
    ASSERT_NE(run, nullptr);
    data->SetQuestionTypes(plan);
    // Turn 1 multiple choice, turns 2 and 3 typed: the second typed one follows a typed one.
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        ASSERT_TRUE(FramesUntil([&] { return Question()->IsShown() && !Question()->IsAnswered(); }, 4000));
        if (turn == 1) {
            Answer(true);
        } else {
            ASSERT_EQ(Question()->shownType(), QuestionType::TEXTINPUT);
            const AnswerData* right = RightOf(Question()->currentQuestion);
            ASSERT_TRUE(right);
            engine::InputEvent typed;
            typed.type = engine::InputEvent::Type::Text;
            typed.text = right->answerText;
            engine::Input::Push(typed);
            Frames(2);
            EXPECT_EQ(Question()->inputField->text(), right->answerText);
            engine::InputEvent enter;
            enter.type = engine::InputEvent::Type::KeyDown;
            enter.key = static_cast<int>(engine::KeyCode::Return);
            engine::Input::Push(enter);
            enter.type = engine::InputEvent::Type::KeyUp;
            engine::Input::Push(enter);
            Frames(2);
            ASSERT_TRUE(Question()->IsAnswered());
        }
        EXPECT_EQ(data->playerScores.front()->score, turn);
        Question()->continueButton->GetComponent<engine::Button>()->Press();
    }
}

// A minigame scene as far as the run sees it: the child answers right and continue loads the run again.
struct MinigameStandIn : engine::Component {
    void Start() override {
        auto* data = FindObjectOfType<DataManager>(true);
        data->AnswerQuestion(data->GetCurrentQuestion(), true);
        data->LoadGameScene();
    }
};

TEST_F(ExerciseRunTest, BackFromTheClosingMinigameTheRunEndsAtOnce) {
    for (const char* scene : {SceneNames::MINIGAME_CANNON, SceneNames::MINIGAME_FISH, SceneNames::MINIGAME_SQUID})
        engine::SceneManager::RegisterScene(scene, [] { engine::GameObject::Create("Minigame").AddComponent<MinigameStandIn>(); });
    const PlayerPtr noor = AddPlayer("Noor", QuestionGrade::Zesde);
    ASSERT_TRUE(noor);
    ASSERT_NE(StartRun(noor), nullptr);
    // Odd questions right, even ones wrong: five points before the minigame.
    for (int turn = 1; turn < ExerciseManager::maxTurns; ++turn) ASSERT_TRUE(PlayQuestion(turn, turn % 2 == 1));
    auto* announcement = engine::Object::FindObjectOfType<PanelStartMinigame>();
    ASSERT_TRUE(FramesUntil([&] { return announcement->IsShown(); }, 4000));
    EXPECT_FALSE(Question()->IsShown());
    announcement->button->Press();
    ASSERT_TRUE(FramesUntil([&] { return End() && End()->IsShown(); }, 300));
    Settle();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::EXERCISE);
    EXPECT_EQ(End()->textTitle->text(), "Je had 6 van de 10 vragen juist!");
    EXPECT_EQ(data->currentTurn, 11);
    // The strip of the scene built anew still shows how each question went, the minigame's right answer too.
    auto* progress = engine::Object::FindObjectOfType<PanelExerciseProgress>();
    for (int turn = 1; turn <= ExerciseManager::maxTurns; ++turn)
        EXPECT_EQ(progress->StepOf(turn), turn % 2 == 1 || turn == ExerciseManager::maxTurns
                                              ? PanelExerciseProgress::Step::Right
                                              : PanelExerciseProgress::Step::Wrong)
            << turn;
    EXPECT_EQ(Stored("totalScore", noor->id), 6);
    EXPECT_EQ(StoredStatistics("numberOfAnsweredQuestions", noor->id), 10);
    // No eleventh question: the question panel stays down.
    Frames(60);
    EXPECT_FALSE(Question()->IsShown());
}

TEST_F(ExerciseRunTest, ARunLeftFromThePauseLeavesNoCountsBehind) {
    const PlayerPtr lotte = AddPlayer("Lotte", QuestionGrade::Derde);
    ASSERT_TRUE(lotte);
    ASSERT_NE(StartRun(lotte), nullptr);
    for (int turn = 1; turn <= 5; ++turn) ASSERT_TRUE(PlayQuestion(turn, true));
    // Stop practising half-way: back to the player choice, the players read again.
    int reloaded = 0;
    auto done = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++reloaded; });
    auto* pause = engine::Object::FindObjectOfType<PanelPause>();
    ASSERT_NE(pause, nullptr);
    pause->Show();
    pause->buttonQuit->Press();
    EXPECT_TRUE(FramesUntil([&] { return reloaded > 0; }, 600));
    Settle();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MENU);
    EXPECT_EQ(Stored("numberOfGamesPlayed", lotte->id), 0);
    EXPECT_EQ(StoredStatistics("numberOfAnsweredQuestions", lotte->id), 0);

    // A whole run afterwards stores its own ten answers only.
    PlayerPtr again;
    for (const PlayerPtr& p : data->playersAll)
        if (p && p->id == lotte->id) again = p;
    ASSERT_TRUE(again);
    ASSERT_NE(StartRun(again), nullptr);
    PlayRun([](int turn) { return turn <= 3; });
    EXPECT_EQ(End()->textTitle->text(), "Je had 3 van de 10 vragen juist!");
    EXPECT_EQ(Stored("numberOfGamesPlayed", lotte->id), 1);
    EXPECT_EQ(Stored("totalScore", lotte->id), 3);
    EXPECT_EQ(StoredStatistics("numberOfAnsweredQuestions", lotte->id), 10);
    EXPECT_EQ(StoredStatistics("numberOfCorrectlyAnsweredQuestions", lotte->id), 3);
}

TEST_F(ExerciseRunTest, ARunWhoseQuestionsNeverArriveEndsEachTurnWithNoPoints) {
    const PlayerPtr noor = AddPlayer("Noor", QuestionGrade::Tweede);
    ASSERT_TRUE(noor);
    // No question at all for the second grade, in any course or type.
    const std::string grade = std::to_string(static_cast<int>(QuestionGrade::Tweede));
    const std::string gone = "SELECT id FROM Question WHERE gradeId = " + grade;
    Exec("DELETE FROM AnswerLanguage WHERE answerId IN (SELECT id FROM Answer WHERE questionId IN (" + gone + "));"
         "DELETE FROM Answer WHERE questionId IN (" + gone + ");"
         "DELETE FROM QuestionLanguage WHERE questionId IN (" + gone + ");"
         "DELETE FROM Question WHERE gradeId = " + grade + ";");
    ASSERT_EQ(Count(std::string("SELECT COUNT(*) FROM Question WHERE gradeId = ") +
                    std::to_string(static_cast<int>(QuestionGrade::Tweede))), 0);
    ExerciseManager* run = StartRun(noor);
    ASSERT_NE(run, nullptr);
    auto* display = engine::Object::FindObjectOfType<CanvasGame>();
    display->questionWaitSeconds = 0.02f;
    ASSERT_TRUE(FramesUntil([&] { return End() && End()->IsShown(); }, 20000));
    Settle();
    EXPECT_EQ(End()->textTitle->text(), "Je had 0 van de 0 vragen juist!");
    EXPECT_EQ(LogLinesContaining("the turn ends with 0 points"), ExerciseManager::maxTurns);
    EXPECT_EQ(Stored("numberOfGamesPlayed", noor->id), 1);
    EXPECT_EQ(StoredStatistics("numberOfAnsweredQuestions", noor->id), 0);
}

} // namespace
