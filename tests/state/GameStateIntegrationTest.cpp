// The real engine from "BigBang" on a real database file: players added
// through the game state load completely, answers change scores, statistics
// and the wrongly-answered list in memory and in the store, and a fresh
// engine on the same data directory loads it all back.
#include <algorithm>
#include <vector>

#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "shell/GameManagers.h"
#include "shell/ShellScenes.h"
#include "support/GameFixture.h"
#include "widgets/ArtPalette.h"

namespace gametest {
namespace {

// Plays one long scenario in which the stages build on each other: start, two new players, a
// practice run, a board game and a restart. Boot loads the scenes and calls Attach, which takes
// the manager pointers from the running engine, so it has to run again after a reset. Ask and Pick
// supply the question and the answer of a turn. StatOf then reads the counters of one course and
// needs a player who has a row for it, because the search result is dereferenced directly.
const Statistics& StatOf(const Player& p, QuestionCourse course) {
    return *std::find_if(p.statistics.begin(), p.statistics.end(),
                         [&](const Statistics& s) { return s.questionCourse == course; });
}

class GameStateIntegrationTest : public GameTest {
protected:
    // Fills the fixture's pointers from the managers object the scene made, and checks that the
    // managers refer to each other and not to a second set.
    void Attach() {
        managers = GameManagers::Find();
        ASSERT_NE(managers, nullptr);
        data = managers->GetComponent<DataManager>();
        db = managers->GetComponent<DBManager>();
        audioManager = managers->GetComponent<AudioManager>();
        achievements = managers->GetComponent<AchievementManager>();
        ASSERT_TRUE(data && db && audioManager && achievements);
        EXPECT_EQ(data->dbManager, db);
        EXPECT_EQ(data->audioManager, audioManager);
        EXPECT_EQ(data->achievementManager, achievements);
        // The registry is the data manager seen through its base class; the cast makes both sides
        // the same pointer type.
        EXPECT_EQ(db->playerRegistry.get(), static_cast<PlayerRegistry*>(data));
        // The answer colours are the art set's, read from its palette.
        const ArtPalette palette = ArtPalette::Load();
        EXPECT_EQ(data->correctAnswerColor, palette.answerCorrect);
        EXPECT_EQ(data->wrongAnswerColor, palette.answerWrong);
        EXPECT_EQ(data->defaultAnswerColor, palette.answerDefault);
        // The database setup finishes some frames after the scene is up, and queries have to wait
        // for it. On failure its own error text is printed.
        ASSERT_TRUE(FramesUntil([&] { return db->setupState == DBManager::SetupState::Done; })) << db->setupError;
    }

    void Boot() {
        // LoadScene is given only a name, so the scenes have to be registered before it.
        RegisterShellScenes();
        ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::BIGBANG));
        // Without a web service the gate lets the game on to the start screen, which loads the players once.
        ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == SceneNames::LOGIN; }));
        Attach();
        // Lets the start screen's own load run out, so that a counter subscribed afterwards sees
        // only the loads the test asks for.
        Settle();
    }

    // Asks for a question and waits until its answers are in.
    QuestionPtr Ask(QuestionType type, QuestionCourse course, QuestionGrade grade) {
        data->GetNewQuestion(type, course, grade);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // do not fit a function that returns one.
        EXPECT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
        return data->GetCurrentQuestion();
    }

    // Returns the first answer that is right or wrong as asked; q.answers must be filled. Without
    // a match the test is marked as failed and goes on with an empty answer.
    static AnswerData Pick(const Question& q, bool correct) {
        for (const auto& a : *q.answers)
            if (a.isCorrect == correct) return a;
        ADD_FAILURE() << "question " << q.id << " has no answer with isCorrect=" << correct;
        return {};
    }
};

TEST_F(GameStateIntegrationTest, PlayersAnswersAndProgressSurviveARestart) {
    Boot();
    // The persistent object survives the load of the next scene, and a
    // second BigBang does not make another one.
    EXPECT_EQ(engine::Object::FindObjectsOfType<DataManager>().size(), 1u);
    ASSERT_TRUE(engine::SceneManager::LoadScene(SceneNames::BIGBANG));
    Frames(1);
    ASSERT_TRUE(FramesUntil([] { return engine::SceneManager::ActiveSceneName() == SceneNames::LOGIN; }));
    Settle();
    EXPECT_EQ(engine::Object::FindObjectsOfType<DataManager>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<DBManager>().size(), 1u);
    // Still the very object that Attach found, so the pointers taken from it stay valid after the
    // second BigBang.
    EXPECT_EQ(GameManagers::Find(), managers);

    int done = 0;
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
    data->LoadData();
    // The players and the achievement data are waited for together, as the completion event alone
    // does not tell that the achievements are in.
    ASSERT_TRUE(FramesUntil([&] { return done == 1 && !data->achievementDatas.empty(); }));
    EXPECT_TRUE(data->playersAll.empty());
    EXPECT_EQ(data->achievementDatas.size(), 24u);

    // Adding a player ends in a full reload, so done goes from 1 to 2 here and to 3 with the next
    // player, by the time AddPlayer returns.
    const PlayerPtr derde = AddPlayer("Lotte", QuestionGrade::Derde, 4);
    EXPECT_EQ(done, 2);
    const PlayerPtr zesde = AddPlayer("Wout", QuestionGrade::Zesde, 7);
    EXPECT_EQ(done, 3);
    ASSERT_TRUE(derde && zesde);
    ASSERT_EQ(data->playersAll.size(), 2u);

    struct Expect {
        PlayerPtr player;
        std::size_t courses;
        std::vector<int> mix;  // a new player's mix adds up to 100
    };
    // A hundred does not divide by three courses, so the first takes the remainder: 34 + 33 + 33.
    // Four courses get 25 each.
    for (const auto& [player, courses, mix] :
         {Expect{derde, 3, {34, 33, 33}}, Expect{zesde, 4, {25, 25, 25, 25}}}) {
        SCOPED_TRACE(player->name);
        EXPECT_GT(player->id, 0);
        EXPECT_EQ(player->statistics.size(), courses);
        ASSERT_TRUE(player->settings.has_value());
        ASSERT_EQ(player->settings->size(), courses);
        EXPECT_EQ(player->GetPercentagesOfSettings(), mix);
        ASSERT_TRUE(player->questionsFaulty.has_value());
        EXPECT_TRUE(player->questionsFaulty->empty());
        const std::string id = std::to_string(player->id);
        // The rows are counted in the store as well, since the lists in memory alone would not
        // prove that they were saved.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Statistics WHERE playerId = " + id), static_cast<int>(courses));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM QuestionSettings WHERE playerId = " + id), static_cast<int>(courses));
    }
    // Both counters must be back at 0 after the adds and loads, or the next one would start
    // part-way.
    EXPECT_EQ(data->codePlayersFullyLoaded, 0);
    EXPECT_EQ(data->codePlayerFullyAdded, 0);

    // A practice run for the Derde player: right scores 1, wrong scores 0.
    data->gameMode = GameMode::EXERCISE;
    data->playersSelected = {derde};
    // In both games the scores are added after InitGame, and the front of the list is then read as
    // this run's score.
    data->InitGame();
    data->playerScores.push_back(std::make_shared<PlayerScore>(*derde));
    data->SetActivePlayer(*derde);
    data->SetQuestionFaultyAsked(derde, true);  // no repeats: this run checks fresh draws

    const QuestionPtr math = Ask(QuestionType::MULTIPLECHOICE, QuestionCourse::Math, QuestionGrade::Derde);
    ASSERT_TRUE(math && math->answers && !math->answers->empty());
    EXPECT_EQ(math->questionGrade, QuestionGrade::Derde);
    EXPECT_EQ(math->questionCourse, QuestionCourse::Math);
    EXPECT_TRUE(data->AnswerQuestion(math, Pick(*math, true)));

    const QuestionPtr language = Ask(QuestionType::MULTIPLECHOICE, QuestionCourse::Language, QuestionGrade::Derde);
    ASSERT_TRUE(language && language->answers);
    EXPECT_FALSE(data->AnswerQuestion(language, Pick(*language, false)));

    // A plain reference that does not keep the score alive, so it is read only before EndGame.
    const auto& runScore = *data->playerScores.front();
    // One right answer for 1 point and one wrong answer for 0: two answered, one correct, one new
    // on the wrong list.
    EXPECT_EQ(runScore.score, 1);
    EXPECT_EQ(runScore.questionsAnswered, 2);
    EXPECT_EQ(runScore.questionsAnsweredCorrect, 1);
    ASSERT_EQ(runScore.questionsFaultyNew.size(), 1u);
    EXPECT_EQ(runScore.questionsFaultyNew.front()->id, language->id);
    EXPECT_EQ(StatOf(*derde, QuestionCourse::Math).numberOfAnsweredQuestions, 1);
    EXPECT_EQ(StatOf(*derde, QuestionCourse::Math).numberOfCorrectlyAnsweredQuestions, 1);
    EXPECT_EQ(StatOf(*derde, QuestionCourse::Language).numberOfAnsweredQuestions, 1);
    EXPECT_EQ(StatOf(*derde, QuestionCourse::Language).numberOfCorrectlyAnsweredQuestions, 0);
    data->UpdateStatistics();
    data->EndGame();

    // A board game: the Zesde player's French text-input turn is asked as
    // multiple choice and a right answer earns steps plus bonus.
    data->gameMode = GameMode::PLAY;
    data->playersSelected = {derde, zesde};
    data->InitGame();
    // Derde has just missed a question, so the repeat is switched off for both players to keep the
    // draw fresh.
    for (const auto& p : data->playersSelected) {
        data->playerScores.push_back(std::make_shared<PlayerScore>(*p));
        data->SetQuestionFaultyAsked(p, true);
    }
    data->SetActivePlayer(*zesde);
    auto zesdeScore = data->GetActivePlayerScore();
    zesdeScore->currentSteps = 4;
    zesdeScore->currentBonus = 2;
    // The return value is the type the turn is really presented as, which may differ from the type
    // asked for.
    EXPECT_EQ(data->GetNewQuestion(QuestionType::TEXTINPUT, QuestionCourse::French, QuestionGrade::Zesde),
              QuestionType::MULTIPLECHOICE);
    ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
    const QuestionPtr french = data->GetCurrentQuestion();
    EXPECT_EQ(french->questionCourse, QuestionCourse::French);
    EXPECT_TRUE(data->AnswerQuestion(french, Pick(*french, true)));
    // 4 steps plus 2 bonus on a score that started at 0.
    EXPECT_EQ(zesdeScore->score, 6);
    data->UpdateStatistics();
    Settle();

    const std::string derdeId = std::to_string(derde->id);
    const std::string zesdeId = std::to_string(zesde->id);
    // This row comes from the language question missed in the practice run.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerFaultyQuestion WHERE playerId = " + derdeId +
                    " AND questionId = " + std::to_string(language->id)),
              1);
    // Course 0 is Math, 1 is Language and 3 is French. UpdateStatistics has run twice by now, and
    // Derde answered nothing in the board game, so a count of 1 also shows that the first run was
    // not booked again.
    EXPECT_EQ(Count("SELECT numberOfCorrectlyAnsweredQuestions FROM Statistics WHERE courseId = 0 AND playerId = " +
                    derdeId),
              1);
    EXPECT_EQ(Count("SELECT numberOfAnsweredQuestions FROM Statistics WHERE courseId = 1 AND playerId = " + derdeId),
              1);
    EXPECT_EQ(Count("SELECT numberOfCorrectlyAnsweredQuestions FROM Statistics WHERE courseId = 3 AND playerId = " +
                    zesdeId),
              1);

    // A fresh engine on the same data directory loads everything back.
    sub.Reset();
    // The subscription is given up first, because it belongs to the data manager that goes with
    // the old engine. The players stay readable through the test's own pointers.
    engine::Engine::Reset();
    engine::Resources::ClearCache();
    db = nullptr;
    Boot();
    int reloaded = 0;
    auto sub2 = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++reloaded; });
    data->LoadData();
    ASSERT_TRUE(FramesUntil([&] { return reloaded == 1 && !data->achievementDatas.empty(); }));
    // Allows more frames before the count is checked again, so that a second completion of the
    // same load would be seen.
    Settle();
    EXPECT_EQ(reloaded, 1);
    ASSERT_EQ(data->playersAll.size(), 2u);
    // The old objects serve only for their ids; what is compared below are the new objects read
    // from the file.
    const PlayerPtr derde2 = data->GetPlayerByID(derde->id);
    const PlayerPtr zesde2 = data->GetPlayerByID(zesde->id);
    ASSERT_TRUE(derde2 && zesde2);
    EXPECT_EQ(derde2->name, "Lotte");
    EXPECT_EQ(derde2->avatarId, 4);
    EXPECT_EQ(derde2->statistics.size(), 3u);
    EXPECT_EQ(zesde2->statistics.size(), 4u);
    EXPECT_EQ(StatOf(*derde2, QuestionCourse::Math).numberOfCorrectlyAnsweredQuestions, 1);
    EXPECT_EQ(StatOf(*derde2, QuestionCourse::Language).numberOfAnsweredQuestions, 1);
    EXPECT_EQ(StatOf(*zesde2, QuestionCourse::French).numberOfCorrectlyAnsweredQuestions, 1);
    ASSERT_TRUE(derde2->questionsFaulty.has_value());
    ASSERT_EQ(derde2->questionsFaulty->size(), 1u);
    // The question missed before the restart is again on the player's list, now built from the
    // stored row.
    EXPECT_EQ(derde2->questionsFaulty->front()->id, language->id);
    EXPECT_EQ(data->achievementDatas.size(), 24u);
    EXPECT_EQ(data->achievementDatas.front()->title, "3 keer gewonnen");
}

} // namespace
} // namespace gametest
