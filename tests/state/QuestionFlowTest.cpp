// Fetching questions (French adjustments, the repeat of a wrongly answered
// question), scoring per mode, the wrongly-answered list and its rows.
#include <algorithm>
#include <optional>
#include <set>

#include "support/GameFixture.h"

namespace gametest {
namespace {

// Plays single turns for one player built in memory, with questions taken from the store. A test
// sets the wrong list, the turn or the mode, calls GetNewQuestion or AnswerQuestion, and reads the
// result from the current question, the score, the statistics or the stored rows. Answers arrive
// some frames after the request, so the tests wait for isAnswersLoaded before they look at a
// question. The score member is the same object as the one in playerScores, which lets the tests
// follow it directly.
class QuestionFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartManagers();
        player = std::make_shared<Player>(900, QuestionGrade::Derde, "Test", DateTime::Now(), 1, 0, 0, 0, 0);
        // Makes the list present but empty, which is not the same as a list that was not loaded.
        player->questionsFaulty.emplace();
        // Rows for courses 0 to 2 only. The index in the list equals the course number, and the
        // absence of French (3) is what the test of the caught error needs.
        for (int c = 0; c < 3; ++c) player->statistics.emplace_back(c, static_cast<QuestionCourse>(c), 900, 0, 0);
        data->playersSelected = {player};
        data->playerScores = {std::make_shared<PlayerScore>(*player)};
        data->SetActivePlayer(*player);
        // False means that no wrongly answered question has been repeated yet in this game, so a
        // repeat is still allowed.
        data->SetQuestionFaultyAsked(player, false);
        score = data->playerScores.front();
    }

    // A stored question of that grade and course, as the store would deliver it.
    QuestionPtr StoredQuestion(int grade, int course, bool textInput, std::optional<bool> fitForMinigames = {}) {
        // The lowest id that fits is taken, so the same arguments give the same question. The
        // minigame condition is added only when the caller passes a value.
        const int id = Count("SELECT id FROM Question WHERE gradeId = " + std::to_string(grade) +
                             " AND courseId = " + std::to_string(course) +
                             " AND textInputPossible = " + (textInput ? "1" : "0") +
                             (fitForMinigames ? std::string(" AND miniGamePossible = ") + (*fitForMinigames ? "1" : "0")
                                              : std::string()) +
                             " ORDER BY id LIMIT 1");
        EXPECT_GT(id, 0);
        auto q = std::make_shared<Question>();
        q->id = id;
        q->questionGrade = static_cast<QuestionGrade>(grade);
        q->questionCourse = static_cast<QuestionCourse>(course);
        q->textInputPossible = textInput;
        // When the caller does not care, the question counts as fit for minigames, whatever its
        // row says.
        q->miniGamePossible = fitForMinigames.value_or(true);
        return q;
    }
    int FaultyRows(int questionId) {
        return Count("SELECT COUNT(*) FROM PlayerFaultyQuestion WHERE playerId = 900 AND questionId = " +
                     std::to_string(questionId));
    }

    PlayerPtr player;
    PlayerScorePtr score;
};

TEST_F(QuestionFlowTest, FrenchIsLanguageBelowTheFifthGradeAndNeverTyped) {
    struct Case {
        QuestionType type;
        QuestionGrade grade;
        QuestionType presented;
        QuestionCourse asked;
    };
    // Two rules meet here: French becomes Language below Vijfde, and a typed turn becomes multiple
    // choice even where the course was changed to Language. The minigame type of the last case is
    // left alone.
    const Case cases[] = {
        {QuestionType::MULTIPLECHOICE, QuestionGrade::Derde, QuestionType::MULTIPLECHOICE, QuestionCourse::Language},
        {QuestionType::TEXTINPUT, QuestionGrade::Vierde, QuestionType::MULTIPLECHOICE, QuestionCourse::Language},
        {QuestionType::TEXTINPUT, QuestionGrade::Zesde, QuestionType::MULTIPLECHOICE, QuestionCourse::French},
        {QuestionType::MULTIPLECHOICE, QuestionGrade::Vijfde, QuestionType::MULTIPLECHOICE, QuestionCourse::French},
        {QuestionType::CANNONGAME, QuestionGrade::Ouder, QuestionType::CANNONGAME, QuestionCourse::French},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        EXPECT_EQ(data->GetNewQuestion(c.type, QuestionCourse::French, c.grade), c.presented);
        // Must be false right after the request, or the wait below would be met by the answers of
        // the previous question.
        EXPECT_FALSE(data->isAnswersLoaded);
        ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
        const auto q = data->GetCurrentQuestion();
        EXPECT_EQ(q->questionCourse, c.asked);
        EXPECT_EQ(q->questionGrade, c.grade);
        EXPECT_FALSE(q->answers->empty());
    }
    // Other courses keep a typed turn typed.
    EXPECT_EQ(data->GetNewQuestion(QuestionType::TEXTINPUT, QuestionCourse::Math, QuestionGrade::Derde),
              QuestionType::TEXTINPUT);
    ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
    EXPECT_TRUE(data->GetCurrentQuestion()->textInputPossible);
}

// The chance is the turn divided by ten, measured by asking many times and counting the repeats.
TEST_F(QuestionFlowTest, RepeatChanceGrowsByATenthPerTurn) {
    // Grade 3 and course 0 match the request for Derde and Math, so only chance decides whether it
    // is repeated.
    player->questionsFaulty->push_back(StoredQuestion(3, 0, false));
    constexpr int trials = 300;
    for (const int turn : {1, 3, 5, 8, 10}) {
        data->currentTurn = turn;
        int repeats = 0;
        for (int i = 0; i < trials; ++i) {
            // Allows a repeat again for each trial. Without this the flag would stay set after the
            // first repeat and count in the trials that follow.
            data->SetQuestionFaultyAsked(player, false);
            data->GetNewQuestion(QuestionType::MULTIPLECHOICE, QuestionCourse::Math, QuestionGrade::Derde);
            repeats += data->GetQuestionFaultAsked(player) ? 1 : 0;
        }
        // At turn 3 about 90 of the 300 trials should repeat, and the margin of 0.07 allows 21
        // more or fewer. At turn 10 the expected share is 1.
        EXPECT_NEAR(static_cast<double>(repeats) / trials, turn / 10.0, 0.07) << "turn " << turn;
        // Works off the requests of this turn before the next series starts.
        Settle();
    }
}

TEST_F(QuestionFlowTest, OnlyAMatchingWronglyAnsweredQuestionIsRepeatedOncePerGame) {
    struct Case {
        const char* what;
        int grade, course;
        bool textInput;
        QuestionType type;
        QuestionCourse requested;
        bool repeated;
        // Left empty, the question is picked without regard to this and marked as fit.
        std::optional<bool> fitForMinigames = {};
    };
    // The request is for Derde throughout, so grade 3 matches and 4 does not; course 0 is Math and
    // 1 is Language. A request for French turns into Language in this grade, which is why the
    // stored course 1 question fits it.
    const Case cases[] = {
        {"same grade and course", 3, 0, false, QuestionType::MULTIPLECHOICE, QuestionCourse::Math, true},
        {"other course", 3, 1, false, QuestionType::MULTIPLECHOICE, QuestionCourse::Math, false},
        {"other grade", 4, 0, false, QuestionType::MULTIPLECHOICE, QuestionCourse::Math, false},
        {"typed one on a choice turn", 3, 0, true, QuestionType::MULTIPLECHOICE, QuestionCourse::Math, false},
        {"typed one on a typed turn", 3, 0, true, QuestionType::TEXTINPUT, QuestionCourse::Math, true},
        {"typed one on a minigame turn", 3, 0, true, QuestionType::FISHGAME, QuestionCourse::Math, false},
        {"French asked as language", 3, 1, false, QuestionType::MULTIPLECHOICE, QuestionCourse::French, true},
        // A minigame turn repeats only a question fit for minigames; other turns take either.
        {"unfit one on a minigame turn", 3, 0, false, QuestionType::CANNONGAME, QuestionCourse::Math, false, false},
        {"fit one on a minigame turn", 3, 0, false, QuestionType::SQUIDGAME, QuestionCourse::Math, true, true},
        {"unfit one on a choice turn", 3, 0, false, QuestionType::MULTIPLECHOICE, QuestionCourse::Math, true, false},
    };
    data->currentTurn = 10;  // a repeat is then practically certain when allowed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto faulty = StoredQuestion(c.grade, c.course, c.textInput, c.fitForMinigames);
        // The list holds this one question, so a repeat can only be this one.
        player->questionsFaulty = std::vector<QuestionPtr>{faulty};
        data->SetQuestionFaultyAsked(player, false);
        data->GetNewQuestion(c.type, c.requested, QuestionGrade::Derde);
        // The choice between a repeat and a fresh draw is made within the call, so it can be read
        // before the answers are in.
        EXPECT_EQ(data->GetQuestionFaultAsked(player), c.repeated);
        ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
        if (c.repeated) {
            EXPECT_EQ(data->GetCurrentQuestion()->id, faulty->id);
            // The second request of the game draws a fresh question.
            data->GetNewQuestion(c.type, c.requested, QuestionGrade::Derde);
            EXPECT_TRUE(data->GetQuestionFaultAsked(player));
            ASSERT_TRUE(FramesUntil([&] { return data->isAnswersLoaded; }));
        }
        Settle();
    }
}

TEST_F(QuestionFlowTest, PointsPerModeAndAnswerCounters) {
    struct Case {
        GameMode mode;
        bool correct;
        int points;
    };
    const Case cases[] = {
        {GameMode::EXERCISE, true, 1}, {GameMode::EXERCISE, false, 0}, {GameMode::PLAY, true, 6},
        {GameMode::PLAY, false, 0},    {GameMode::SCOREBOARD, true, 0},
    };
    // Course 2 belongs to statistics[2], the row compared below.
    const auto q = StoredQuestion(3, 2, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.correct ? " right" : " wrong"));
        data->gameMode = c.mode;
        score->currentSteps = 4;
        score->currentBonus = 2;
        // The score runs on through the cases, from 0 to 1, 1, 7, 7 and 7, so the gain is measured
        // and not the total.
        const int before = score->score;
        const int answered = score->questionsAnswered;
        // A copy, because a reference would change along with the row and the comparison would
        // prove nothing.
        const auto stat = player->statistics[2];
        std::vector<std::pair<int, int>> told;
        auto sub = score->onUpdateScore.Subscribe([&](int added, int total) { told.emplace_back(added, total); });

        data->AnswerQuestion(q, c.correct);

        EXPECT_EQ(score->score - before, c.points);
        EXPECT_EQ(score->questionsAnswered, answered + 1);
        EXPECT_EQ(player->statistics[2].numberOfAnsweredQuestions, stat.numberOfAnsweredQuestions + 1);
        EXPECT_EQ(player->statistics[2].numberOfCorrectlyAnsweredQuestions,
                  stat.numberOfCorrectlyAnsweredQuestions + (c.correct ? 1 : 0));
        // A wrong answer still tells the score card, with 0 points.
        if (c.mode != GameMode::SCOREBOARD || !c.correct) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0], std::make_pair(c.points, score->score));
        }
    }
}

TEST_F(QuestionFlowTest, WronglyAnsweredListAndRows) {
    // Three different courses, so the three questions have different ids.
    const auto known = StoredQuestion(3, 0, false);
    const auto other = StoredQuestion(3, 1, false);
    const auto fresh = StoredQuestion(3, 2, false);
    data->gameMode = GameMode::EXERCISE;

    // Already listed: neither listed as new nor stored again.
    player->questionsFaulty = std::vector<QuestionPtr>{known, other, known};
    // The list was filled in memory only, so the 0 rows found for this question further on show
    // that the miss was not stored.
    data->AnswerQuestion(known, false);
    EXPECT_TRUE(score->questionsFaultyNew.empty());

    // Missed twice in one game: listed and stored once.
    data->AnswerQuestion(fresh, false);
    data->AnswerQuestion(fresh, false);
    ASSERT_EQ(score->questionsFaultyNew.size(), 1u);
    // The row is written after the call, so the store is read only once the work has settled.
    Settle();
    EXPECT_EQ(FaultyRows(known->id), 0);
    EXPECT_EQ(FaultyRows(fresh->id), 1);

    // Right at last: every entry with that id leaves the list and the store.
    data->AnswerQuestion(known, true);
    // Of known, other, known both entries of known go, and other is left.
    ASSERT_EQ(player->questionsFaulty->size(), 1u);
    EXPECT_EQ(player->questionsFaulty->front(), other);

    // Missed earlier in this game and now right: no longer wrongly answered.
    data->AnswerQuestion(fresh, true);
    EXPECT_TRUE(score->questionsFaultyNew.empty());
    Settle();
    // The row written for the earlier misses has been removed again by the right answer.
    EXPECT_EQ(FaultyRows(fresh->id), 0);
}

// The missing row makes AnswerQuestion fail inside; the error must end in one log line and not
// reach the caller.
TEST_F(QuestionFlowTest, AnswerWithoutAStatisticsRowIsCaughtAndLogged) {
    const auto french = StoredQuestion(5, 3, false);  // the Derde player has no French row
    data->gameMode = GameMode::EXERCISE;
    EXPECT_NO_THROW(data->AnswerQuestion(french, true));
    EXPECT_EQ(LogLinesContaining("CATCH : DataManager - AnswerQuestion : "), 1);
    // A right answer in this mode is normally worth 1, so 0 shows that the failed call booked no
    // point.
    EXPECT_EQ(score->score, 0);

    data->playerScores.clear();  // no score for the active player either
    EXPECT_NO_THROW(data->AnswerQuestion(french, true));
    // The log is not cleared in between, so the second failure brings the count to 2.
    EXPECT_EQ(LogLinesContaining("CATCH : DataManager - AnswerQuestion : "), 2);
}

TEST_F(QuestionFlowTest, IndexesAreDrawnWithoutReplacement) {
    std::vector<int> nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The drawn values are taken out of the list that is passed in: two of nine leave seven.
    const auto two = DataManager::GetIndexesWithIgnore(2, nine);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(nine.size(), 7u);
    for (int v : two) {
        EXPECT_TRUE(v >= 1 && v <= 9);
        EXPECT_EQ(std::count(nine.begin(), nine.end(), v), 0);
    }

    std::vector<int> pair = {4, 7};
    // Asking for more than there is gives what there is and empties the list. The result is sorted
    // because the order of the draw is random.
    auto both = DataManager::GetIndexesWithIgnore(5, pair);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<int>{4, 7}));
    EXPECT_TRUE(pair.empty());

    // Zero or a negative amount draws nothing and leaves the list as it was.
    for (const int amount : {0, -3}) {
        std::vector<int> kept = {1, 2};
        EXPECT_TRUE(DataManager::GetIndexesWithIgnore(amount, kept).empty());
        EXPECT_EQ(kept.size(), 2u);
    }
}

TEST_F(QuestionFlowTest, PlannedTypeForTheActivePlayersTurn) {
    // The plan is kept per player as pairs of a type and the turn it is meant for.
    auto schedule = std::make_shared<DataManager::QuestionTypeSchedule>();
    (*schedule)[player] = {{QuestionType::TEXTINPUT, 2}, {QuestionType::CANNONGAME, 3}};
    data->SetQuestionTypes(schedule);
    // Turns 2 and 3 are in the plan; turn 4 is not and falls back to multiple choice.
    for (const auto& [turn, type] : std::vector<std::pair<int, QuestionType>>{
             {2, QuestionType::TEXTINPUT}, {3, QuestionType::CANNONGAME}, {4, QuestionType::MULTIPLECHOICE}}) {
        data->currentTurn = turn;
        EXPECT_EQ(data->GetQuestionTypeForPlayerTurn(), type) << "turn " << turn;
    }
}

} // namespace
} // namespace gametest
