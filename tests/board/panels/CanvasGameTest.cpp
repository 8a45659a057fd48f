// Waiting for the turn's question: shown once it is loaded, a missing one
// replaced by the fallback, the turn ended with 0 points when nothing comes,
// and a minigame turn without its scene played as a question.
#include "PanelFixture.h"

#include "board/panels/Answer.h"
#include "board/panels/BoardPanels.h"
#include "board/panels/CanvasGame.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"

namespace gametest {
namespace {

// One Derde player sits in a started game under a freshly built CanvasGame. The question panel's
// onAnswered is counted because it fires when a turn ends, so a test can tell an ended turn from a
// question still on screen.
class CanvasGameTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        players = StartGame({{"Noor", QuestionGrade::Derde}});
        game = &BuildCanvasGame(*canvas);
        // Kept short so that the tests where no question arrives get past the waiting stage in a
        // few frames.
        game->questionWaitSeconds = 0.3f;
        sub = game->panelQuestion->onAnswered.Subscribe([this] { ++answered; });
        // StartGame has filled playerScores by now; front() on an empty list would be undefined.
        score = data->playerScores.front();
    }
    // The pawn's request on landing, then the panel's wait.
    void Ask(QuestionType type, QuestionCourse course) {
        // The panel gets the type GetNewQuestion returns, not the type asked for.
        const QuestionType presented = data->GetNewQuestion(type, course, QuestionGrade::Derde);
        game->ShowQuestion(presented, course);
    }
    bool Settled() { return !game->IsWaiting(); }

    std::vector<PlayerPtr> players;
    CanvasGame* game = nullptr;
    PlayerScorePtr score;
    int answered = 0;
    // Declared last, so it is destroyed before answered, which its callback writes to.
    engine::Subscription sub;
};

TEST_F(CanvasGameTest, ShowsTheQuestionOnlyOnceItIsLoaded) {
    // Hidden panels offer nothing to press.
    const auto* readAloud = game->panelQuestion->audioButtons.front()->GetComponent<engine::Button>();
    EXPECT_FALSE(readAloud->IsInteractable());
    EXPECT_FALSE(game->panelStartMinigame->button->IsInteractable());
    Ask(QuestionType::MULTIPLECHOICE, QuestionCourse::Math);
    // No frame has run since the request, so the panel must still be hidden here.
    EXPECT_FALSE(game->panelQuestion->IsShown());
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
    ASSERT_TRUE(game->panelQuestion->IsShown());
    EXPECT_TRUE(readAloud->IsInteractable());
    EXPECT_EQ(game->panelQuestion->currentQuestion, data->GetCurrentQuestion());
    EXPECT_EQ(game->panelQuestion->currentQuestion->questionCourse, QuestionCourse::Math);
    // A question that loads in time must not go through the fallback.
    EXPECT_EQ(LogLinesContaining("no question arrived"), 0);
}

TEST_F(CanvasGameTest, AnEmptyPoolFallsBackToAnotherCourse) {
    // Only the Math questions of this grade go; the other courses keep theirs, so the fallback has
    // something to find.
    Exec("DELETE FROM Question WHERE gradeId = 3 AND courseId = 0");
    Ask(QuestionType::MULTIPLECHOICE, QuestionCourse::Math);
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }, 3000));
    ASSERT_TRUE(game->panelQuestion->IsShown());
    EXPECT_EQ(game->panelQuestion->currentQuestion->questionCourse, QuestionCourse::Language);
    EXPECT_EQ(game->panelQuestion->shownType(), QuestionType::MULTIPLECHOICE);
    // A replacement question keeps the turn open until the player answers it.
    EXPECT_EQ(answered, 0);
}

TEST_F(CanvasGameTest, NoQuestionAtAllEndsTheTurnWithZeroPoints) {
    // With the whole grade emptied, the fallback fails for every course too.
    Exec("DELETE FROM Question WHERE gradeId = 3");
    // The -1 tells an award of 0 points apart from no update at all.
    int updates = 0, added = -1;
    auto watch = score->onUpdateScore.Subscribe([&](int points, int) {
        ++updates;
        added = points;
    });
    Ask(QuestionType::CANNONGAME, QuestionCourse::WO);
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }, 5000));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(score->questionsAnswered, 0);  // nothing was asked, nothing is counted
    EXPECT_FALSE(game->panelQuestion->IsShown());
    EXPECT_EQ(LogLinesContaining("the turn ends with 0 points"), 1);
}

TEST(QuestionFallback, MultipleChoiceFirstThenTheOtherCourses) {
    using C = QuestionCourse;
    // The asked course comes first here, since only its typed questions were tried and multiple
    // choice may still have some. The false leaves French out.
    EXPECT_EQ(CanvasGame::FallbackCourses(QuestionType::TEXTINPUT, C::WO, false),
              (std::vector<C>{C::WO, C::Math, C::Language}));
    // Multiple choice in Math is what just failed, so Math is not tried again. The true adds
    // French at the end.
    EXPECT_EQ(CanvasGame::FallbackCourses(QuestionType::MULTIPLECHOICE, C::Math, true),
              (std::vector<C>{C::Language, C::WO, C::French}));
    // Without a course nothing is put first, and the plain order Math, Language, WO remains.
    EXPECT_EQ(CanvasGame::FallbackCourses(QuestionType::FISHGAME, std::nullopt, false),
              (std::vector<C>{C::Math, C::Language, C::WO}));
}

TEST_F(CanvasGameTest, AMinigameTurnIsAnnouncedWhereItsSceneExists) {
    Ask(QuestionType::CANNONGAME, QuestionCourse::Math);
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
    EXPECT_TRUE(game->panelQuestion->IsShown());  // no cannon scene yet: a question here
    EXPECT_FALSE(game->panelStartMinigame->IsShown());
    EXPECT_EQ(LogLinesContaining("played as a multiple-choice question"), 1);
    // Answering and continuing closes the first turn, so its question panel is hidden before the
    // second request.
    game->panelQuestion->listAnswers[0]->GetComponent<engine::Button>()->Press();
    game->panelQuestion->OnClickContinue();

    // An empty scene is enough: being registered under this name is what turns the same request
    // from a question into an announced minigame.
    engine::SceneManager::RegisterScene(SceneNames::MINIGAME_CANNON, [] {});
    Ask(QuestionType::CANNONGAME, QuestionCourse::Math);
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }));
    EXPECT_TRUE(game->panelStartMinigame->IsShown());
    EXPECT_TRUE(game->panelStartMinigame->button->IsInteractable());
    EXPECT_FALSE(game->panelQuestion->IsShown());
    game->panelStartMinigame->button->Press();
    game->panelStartMinigame->button->Press();  // a second press loads nothing more
    // Pressing only requests the load. The old scene stays active until the next frame, which
    // makes the switch.
    EXPECT_TRUE(engine::SceneManager::IsLoadPending());
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneNames::MINIGAME_CANNON);
}

} // namespace
} // namespace gametest
