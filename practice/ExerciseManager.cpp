/*
 * Drives a run of questions from the first turn to the booking of its result. A new game goes
 * through Init to NextQuestion; an answer reported by the question panel leads to EndTurn, which
 * books the turn and then either starts the delayed NextQuestion or calls EndGame. Scores, turn
 * counter and planned types sit in DataManager, and the outcomes in a record on its object, so a
 * fresh component can resume through InitContinue, which goes straight on to EndTurn. Once ended_
 * is set, NextQuestion, EndTurn and EndGame return at once, and nothing in the class clears it.
 */
#include "practice/ExerciseManager.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include "achievements/AchievementManager.h"
#include "audio/AudioManager.h"
#include "board/panels/CanvasGame.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelScore.h"
#include "core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "practice/PanelEndExercise.h"
#include "practice/ExerciseRunRecord.h"
#include "practice/PanelExerciseProgress.h"
#include "state/DataManager.h"
#include "state/GameBooking.h"

namespace {

// The first row for the course wins if there are several; a course without a row throws.
float FirstShare(const std::vector<Settings>& settings, QuestionCourse course) {
    for (const Settings& s : settings)
        if (s.questionCourse == course) return s.percentage;
    throw std::runtime_error("no course row for course " + std::to_string(static_cast<int>(course)));
}

} // namespace

// Searches again as long as the reference is empty, so callers must expect null.
DataManager* ExerciseManager::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

ExerciseRunRecord* ExerciseManager::Record() {
    DataManager* data = Data();
    return data ? &ExerciseRunRecord::On(data->gameObject()) : nullptr;
}

CanvasGame* ExerciseManager::Canvas() {
    if (!canvasGame_) canvasGame_ = FindObjectOfType<CanvasGame>(true);
    return canvasGame_.get();
}

void ExerciseManager::Awake() {
    // Subscribed while the scene is built, before DataManager hears that it was
    // loaded, so the first onNewGame (or onContinueGame) reaches this run.
    if (DataManager* data = Data()) {
        // The callbacks hold a bare this, so the subscriptions must not outlive the component.
        subscriptions_.push_back(data->onNewGame.Subscribe([this] { OnNewGame(); }));
        subscriptions_.push_back(data->onContinueGame.Subscribe(
            [this](const std::vector<PlayerScorePtr>& scores) { OnContinueGame(scores); }));
    } else {
        engine::Log::Error("ExerciseManager - Awake : no DataManager");
    }
    if (panelQuestion) subscriptions_.push_back(panelQuestion->onAnswered.Subscribe([this] { EndTurn(); }));
}

// Subscriptions let go by themselves, also when the game-state object went first.
void ExerciseManager::OnDestroy() { subscriptions_.clear(); }

void ExerciseManager::OnNewGame() {
    if (DataManager* data = Data()) {
        Init(data->playersSelected);
        // Init returns early for an empty selection and sets no active player, so no question is
        // asked then.
        if (!data->playersSelected.empty()) NextQuestion();
    }
}

void ExerciseManager::OnContinueGame(const std::vector<std::shared_ptr<PlayerScore>>& /*playerScores*/) {
    InitContinue();
}

// Appends to playerScores without clearing it, and EndGame shows the front entry, so the list must
// hold nothing from an earlier run. The same record goes to DataManager and the score panel.
void ExerciseManager::Init(const std::vector<PlayerPtr>& players) {
    DataManager* data = Data();
    if (!data) return;
    if (players.empty()) {
        // The start panel never starts a run without a player; nothing to ask then.
        engine::Log::Error("ExerciseManager - Init : no player selected");
        return;
    }
    GenerateQuestionTypes(players);
    for (const PlayerPtr& player : players) {
        auto record = std::make_shared<PlayerScore>(*player);
        data->playerScores.push_back(record);
        if (panelScore) panelScore->AddPlayerScore(record);
        data->SetQuestionFaultyAsked(player, false);
    }
    // Only the first player answers; further selected players keep their scores.
    SetActivePlayer(*players.front());
    if (ExerciseRunRecord* record = Record()) record->Reset(maxTurns);
    if (panelProgress) panelProgress->Reset(maxTurns);
}

void ExerciseManager::InitContinue() {
    DataManager* data = Data();
    if (!data) return;
    if (panelScore)
        for (const PlayerScorePtr& record : data->playerScores) panelScore->AddPlayerScore(record);
    // Back from the minigame: the strip shows again how the questions before it went.
    if (panelProgress) {
        const ExerciseRunRecord* record = Record();
        panelProgress->Reset(maxTurns);
        // Replays only the turns before the current one: with currentTurn at 10, steps 1 to 9 get
        // their outcome, or a plain "done" when none is recorded. Step 10 gets its result in
        // EndTurn below.
        for (int turn = 1; turn < data->currentTurn; ++turn) {
            const std::optional<bool> outcome = record ? record->OutcomeOf(turn) : std::nullopt;
            if (outcome) panelProgress->SetResult(turn, *outcome);
            else panelProgress->SetDone(turn);
        }
        panelProgress->SetCurrent(data->currentTurn);
    }
    // The minigame added its point in its own scene; the record's score from
    // before it tells how it went.
    EndTurn();
}

// For r1 = 0.5 and r2 = 0.7 the first test fails and 0.7 is not below 2/3, so the result is
// FISHGAME; r2 = 0.5 would give SQUIDGAME. Below 1/3, r1 decides alone and r2 is ignored.
QuestionType ExerciseManager::MinigameFor(float r1, float r2) {
    if (r1 < 1.0f / 3.0f) return QuestionType::CANNONGAME;
    return r2 < 2.0f / 3.0f ? QuestionType::SQUIDGAME : QuestionType::FISHGAME;
}

std::vector<QuestionTypeTurn> ExerciseManager::PlanForGrade(QuestionGrade grade) {
    const float r1 = engine::Random::Value();
    // The second random number is drawn only when it matters; the 0 passed otherwise is never
    // looked at.
    const QuestionType minigame = MinigameFor(r1, r1 < 1.0f / 3.0f ? 0.0f : engine::Random::Value());
    std::vector<QuestionTypeTurn> plan{{minigame, maxTurns}};
    if (grade == QuestionGrade::Kleuter || grade == QuestionGrade::Ouder) return plan;
    // Holds turns 1 to 9 when maxTurns is 10; the last turn is left out because the minigame
    // already has it.
    std::vector<int> turns(maxTurns - 1);
    std::iota(turns.begin(), turns.end(), 1);
    for (int turn : DataManager::GetIndexesWithIgnore(typedTurns, turns))
        plan.push_back({QuestionType::TEXTINPUT, turn});
    return plan;
}

void ExerciseManager::GenerateQuestionTypes(const std::vector<PlayerPtr>& players) {
    auto schedule = std::make_shared<DataManager::QuestionTypeSchedule>();
    for (const PlayerPtr& player : players)
        if (player) (*schedule)[player] = PlanForGrade(player->playerGrade);
    if (DataManager* data = Data()) data->SetQuestionTypes(schedule);
}

void ExerciseManager::SetActivePlayer(const Player& player) {
    if (DataManager* data = Data()) data->SetActivePlayer(player);
}

// The shares are laid end to end as fractions of 1. With Math 0.4, Language 0.3, WO 0.2 and French
// 0.1, a draw of 0.75 passes 0.4 and 0.7 but is below 0.9, so it gives WO; 0.95 gives French.
QuestionCourse ExerciseManager::CourseFor(const std::optional<std::vector<Settings>>& settings, float r) {
    if (!settings) throw std::runtime_error("the player's course mix is not loaded");
    const auto& rows = *settings;
    if (rows.size() != 3 && rows.size() != 4) return QuestionCourse::Math;
    const float math = FirstShare(rows, QuestionCourse::Math);
    const float language = FirstShare(rows, QuestionCourse::Language);
    const float wo = FirstShare(rows, QuestionCourse::WO);
    if (rows.size() == 4) FirstShare(rows, QuestionCourse::French);  // a four-part mix names French
    if (r < math) return QuestionCourse::Math;
    if (r < math + language) return QuestionCourse::Language;
    // With three rows WO takes all that is left, so a draw of 1 or a sum rounded slightly below 1
    // still finds a course.
    if (rows.size() == 3 || r < math + language + wo) return QuestionCourse::WO;
    return QuestionCourse::French;
}

void ExerciseManager::NextQuestion() {
    DataManager* data = Data();
    if (!data || ended_) return;
    const PlayerPtr player = data->GetActivePlayer();
    if (!player) {
        engine::Log::Error("ExerciseManager - NextQuestion : no active player");
        return;
    }
    // These defaults stand if the type lookup throws. If only CourseFor throws, the planned type
    // already read is kept and just the course falls back to Math.
    currentQuestionType_ = QuestionType::MULTIPLECHOICE;
    QuestionCourse course = QuestionCourse::Math;
    try {
        currentQuestionType_ = data->GetQuestionTypeForPlayerTurn();
        course = CourseFor(player->settings, engine::Random::Value());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : ExerciseManager - NextQuestion : ") + e.what());
        course = QuestionCourse::Math;
    }
    // Must happen before the question is shown, because the score from before the turn is what
    // later tells how a minigame went. Without a score record the value is cleared, so none is
    // left over from the turn before.
    if (ExerciseRunRecord* record = Record()) {
        const PlayerScorePtr score = data->GetActivePlayerScore();
        record->scoreBeforeTurn = score ? std::optional<int>(score->score) : std::nullopt;
    }
    if (panelProgress) panelProgress->SetCurrent(data->currentTurn);
    // The returned type replaces the planned one, and the display must be given that type.
    currentQuestionType_ = data->GetNewQuestion(currentQuestionType_, course, player->playerGrade);
    // The display waits for the question and its answers; when none comes it
    // asks again (multiple choice, then the player's other courses) and at
    // worst ends the turn with 0 points, which comes back here as onAnswered.
    if (CanvasGame* canvas = Canvas()) canvas->ShowQuestion(currentQuestionType_, course);
    else engine::Log::Error("ExerciseManager - NextQuestion : no CanvasGame in the scene");
}

// Booking and marking use currentTurn, so both must come before it is raised. After turn 9 the
// counter is 10, which is not above maxTurns, so another question follows; after turn 10 it is 11
// and the run ends.
void ExerciseManager::EndTurn() {
    DataManager* data = Data();
    if (!data || ended_) return;
    ExerciseRunRecord* record = Record();
    if (record)
        if (const PlayerScorePtr score = data->GetActivePlayerScore()) record->Book(data->currentTurn, score->score);
    if (panelProgress) {
        const std::optional<bool> outcome = record ? record->OutcomeOf(data->currentTurn) : std::nullopt;
        if (outcome) panelProgress->SetResult(data->currentTurn, *outcome);
        else panelProgress->SetDone(data->currentTurn);
    }
    data->currentTurn += 1;
    if (panelQuestion && panelQuestion->IsShown()) panelQuestion->Hide();
    if (data->currentTurn > maxTurns) {
        EndGame();
        return;
    }
    // Drops a wait that is still pending, so that two calls of EndTurn close together cannot ask
    // two questions.
    StopTask(nextQuestion_);
    nextQuestion_ = StartTask(NextQuestionAfterDelay());
}

engine::Task ExerciseManager::NextQuestionAfterDelay() {
    co_await engine::WaitForSeconds{nextQuestionDelay};
    NextQuestion();
}

void ExerciseManager::EndGame() {
    DataManager* data = Data();
    if (!data || ended_) return;
    // Set before any booking, so a call that comes back here from a callback cannot book the run
    // twice.
    ended_ = true;
    // Taken once, so all players of the run are booked with the same time.
    const DateTime now = DateTime::Now();
    for (const PlayerPtr& player : data->playersSelected) {
        PlayerScorePtr record;
        // The loop does not stop at a match: if two records carry the same player ID, the later
        // one is used. A player without a record is skipped.
        for (const auto& s : data->playerScores)
            if (s && player && s->playerID == player->id) record = s;
        if (!record) continue;
        // Booking comes first, so that the profile update and the achievement check work on the
        // player after this run.
        GameBooking::BookFinishedGame(*player, *record, now);
        data->UpdatePlayer(player);
        if (data->achievementManager) data->achievementManager->CheckAchievementsForPlayer(*player, *record);
    }
    data->UpdateStatistics();
    if (data->audioManager) data->audioManager->PlayEffectSound(victoryClip, 0.5f);
    onRunEnded();
    // Pairs the first player with the first record, which relies on Init adding the records in the
    // order of playersSelected.
    if (panelEndExercise && !data->playersSelected.empty() && !data->playerScores.empty())
        panelEndExercise->SetEndExerciseScreen(*data->playersSelected.front(), *data->playerScores.front());
    data->EndGame();
}
