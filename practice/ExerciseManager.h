#pragma once
// The driver of a practice run in the scene "Exercise": ten questions for the
// selected player, the last one a minigame, two typed-in ones for the first to
// sixth grade, one point per right answer. It plans the run's question types,
// asks for each question (the question display waits for it and falls back to
// another one when none arrives), counts the turns on "continue", and at the
// end books the run into the profile, stores the statistics, lets the
// achievement rules look at the player and shows the end screen.
//
// A run survives the trip to its closing minigame in DataManager (scores, turn
// counter, planned types, and an ExerciseRunRecord of how each question went);
// a new ExerciseManager continues it when the scene is loaded again and ends
// the run at once.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Player.h"
#include "core/PlayerScore.h"
#include "core/QuestionCourse.h"
#include "core/QuestionType.h"
#include "core/QuestionTypeTurn.h"
#include "core/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CanvasGame;
class DataManager;
class ExerciseRunRecord;
class PanelEndExercise;
class PanelExerciseProgress;
class PanelQuestion;
class PanelScore;

class ExerciseManager : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<PanelQuestion> panelQuestion;
    engine::Ref<PanelEndExercise> panelEndExercise;
    engine::Ref<PanelScore> panelScore;
    engine::Ref<PanelExerciseProgress> panelProgress;  // the run's ten steps; optional
    engine::AudioClipPtr victoryClip;
    // The pause between "continue" and asking for the next question.
    float nextQuestionDelay = 0.5f;

    // Questions in a run; the last one is the minigame.
    static constexpr int maxTurns = 10;
    // Typed-in questions in a run for the first to sixth grade.
    static constexpr int typedTurns = 2;

    // Raised once the run is booked, before the end screen shows.
    engine::Event<> onRunEnded;

    void Awake() override;
    void OnDestroy() override;

    void OnNewGame();
    void OnContinueGame(const std::vector<std::shared_ptr<PlayerScore>>& playerScores);
    void Init(const std::vector<PlayerPtr>& players);
    void InitContinue();
    // Plans every player's run and stores the plan in DataManager.
    void GenerateQuestionTypes(const std::vector<PlayerPtr>& players);
    void SetActivePlayer(const Player& player);
    void NextQuestion();
    void EndTurn();
    void EndGame();

    QuestionType currentQuestionType() const { return currentQuestionType_; }
    bool IsEnded() const { return ended_; }

    // One player's plan: the minigame at the last turn and, for the first to
    // sixth grade, TEXTINPUT at two different turns before it.
    static std::vector<QuestionTypeTurn> PlanForGrade(QuestionGrade grade);
    // The closing minigame for a draw r1 and, when r1 >= 1/3, a second draw r2:
    // cannon 1/3, squid 4/9, fish 2/9.
    static QuestionType MinigameFor(float r1, float r2);
    // The course of a draw r in [0, 1] from the player's course mix: three rows
    // give Math, Language or WO, four rows also French. Throws std::runtime_error
    // for a mix that is missing, of another size or lacks a course.
    static QuestionCourse CourseFor(const std::optional<std::vector<Settings>>& settings, float r);

private:
    DataManager* Data();
    CanvasGame* Canvas();
    // How the run's questions went, kept across the trip to the minigame.
    ExerciseRunRecord* Record();
    engine::Task NextQuestionAfterDelay();

    engine::Ref<DataManager> dataManager_;
    engine::Ref<CanvasGame> canvasGame_;
    std::vector<engine::Subscription> subscriptions_;
    engine::TaskHandle nextQuestion_;
    QuestionType currentQuestionType_ = QuestionType::MULTIPLECHOICE;
    bool ended_ = false;
};
