/*
 * Bridges the time between asking for a question and having one to show. Coroutines poll
 * DataManager frame by frame until a usable question is in, then hand it to the question panel or
 * the minigame announcement. PrepareQuestion may fill that panel ahead of time; ShowQuestion stops
 * the preparation, does its own waiting and asks for substitutes course by course. When no
 * substitute is left, the turn is closed through the question panel's own event, just as if the
 * player had answered.
 */
#include "board/panels/CanvasGame.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "state/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace {

// Serves the log lines only; the text is not shown to players.
const char* CourseText(QuestionCourse c) {
    switch (c) {
        case QuestionCourse::Math: return "Math";
        case QuestionCourse::Language: return "Language";
        case QuestionCourse::WO: return "WO";
        case QuestionCourse::French: return "French";
    }
    // Reached only by a value outside the four listed courses.
    return "?";
}

// Shown answers need a right one, and multiple choice at least two to choose from.
bool Usable(const QuestionPtr& q, QuestionType type) {
    // No question yet, or one without an answer list, counts as unusable instead of being
    // dereferenced.
    if (!q || !q->answers) return false;
    const auto& a = *q->answers;
    const bool hasRight = std::any_of(a.begin(), a.end(), [](const AnswerData& d) { return d.isCorrect; });
    // A single right answer passes for TEXTINPUT but fails for the other types, minigames
    // included.
    return hasRight && (type == QuestionType::TEXTINPUT || a.size() >= 2);
}

} // namespace

DataManager* CanvasGame::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

// Builds the order in which substitutes are requested. A TEXTINPUT turn in Math for a player with
// French gives Math, Language, WO, French; the same turn as MULTIPLECHOICE gives Language, WO,
// French, since Math was just tried that way. Without an asked course the player's own courses are
// all listed.
std::vector<QuestionCourse> CanvasGame::FallbackCourses(QuestionType questionType,
                                                        std::optional<QuestionCourse> askedCourse, bool hasFrench) {
    std::vector<QuestionCourse> courses;
    if (askedCourse && questionType != QuestionType::MULTIPLECHOICE) courses.push_back(*askedCourse);
    std::vector<QuestionCourse> own{QuestionCourse::Math, QuestionCourse::Language, QuestionCourse::WO};
    if (hasFrench) own.push_back(QuestionCourse::French);
    for (QuestionCourse c : own)
        if (!askedCourse || c != *askedCourse) courses.push_back(c);
    return courses;
}

void CanvasGame::PrepareQuestion(QuestionType questionType) {
    StopTask(preparing_);
    preparing_ = StartTask(PrepareQuestionAsync(questionType));
}

engine::Task CanvasGame::PrepareQuestionAsync(QuestionType questionType) {
    DataManager* data = Data();
    if (!data) co_return;
    // Has no time limit of its own: it ends when a question is in, when DataManager is gone, or
    // when PrepareQuestion or ShowQuestion stops the task.
    while (!(data->isAnswersLoaded && Usable(data->GetCurrentQuestion(), questionType))) {
        co_await engine::NextFrame{};
        // The raw pointer is held across frames, so the Ref is checked after each wait before the
        // pointer is used again.
        if (!dataManager_) co_return;
    }
    const QuestionPtr question = data->GetCurrentQuestion();
    // The same scene test as in Present, so the panel filled early is also the one shown, unless a
    // substitute question takes over.
    if (IsMiniGameType(questionType) && engine::SceneManager::HasScene(PanelStartMinigame::SceneFor(questionType))) {
        if (panelStartMinigame) panelStartMinigame->Prepare(question);
    } else if (panelQuestion) {
        panelQuestion->Prepare(question, questionType);
    }
}

void CanvasGame::ShowQuestion(QuestionType questionType) {
    // Preparation stops first, so it can't refill a panel that is already showing. A wait still
    // running is replaced, which keeps one turn from being presented twice.
    StopTask(preparing_);
    StopTask(waiting_);
    waiting_ = StartTask(ShowQuestionAsync(questionType, std::nullopt));
}

void CanvasGame::ShowQuestion(QuestionType questionType, QuestionCourse askedCourse) {
    StopTask(preparing_);
    StopTask(waiting_);
    waiting_ = StartTask(ShowQuestionAsync(questionType, askedCourse));
}

engine::Task CanvasGame::ShowQuestionAsync(QuestionType questionType, std::optional<QuestionCourse> askedCourse) {
    DataManager* data = Data();
    if (!data) co_return;
    const PlayerPtr player = data->GetActivePlayer();
    std::vector<QuestionCourse> fallbacks =
        FallbackCourses(questionType, askedCourse, player && player->HasFrench());
    std::size_t nextFallback = 0;
    QuestionType type = questionType;

    using Clock = std::chrono::steady_clock;
    auto wallStart = Clock::now();
    float gameWaited = 0;
    for (;;) {
        if (data->isAnswersLoaded && Usable(data->GetCurrentQuestion(), type)) break;
        const float wallWaited = std::chrono::duration<float>(Clock::now() - wallStart).count();
        const bool arrivedUnusable = data->isAnswersLoaded;
        // An unusable question moves on at once. A missing one needs both clocks to run out: with
        // 5 seconds set, 8 on the wall but 3 in the game keeps waiting. As game time stands still
        // during a pause, a long pause can't use up the limit.
        if (arrivedUnusable || (gameWaited >= questionWaitSeconds && wallWaited >= questionWaitSeconds)) {
            if (arrivedUnusable)
                engine::Log::Error("CanvasGame - ShowQuestion : question " +
                                   std::to_string(data->GetCurrentQuestion() ? data->GetCurrentQuestion()->id : 0) +
                                   " has no right answer to show; asking for another one");
            // Without a player there is no grade to ask for, so the turn ends here as well.
            if (!player || nextFallback >= fallbacks.size()) {
                EndTurnWithoutQuestion(questionType, askedCourse);
                co_return;
            }
            // Each course is tried once, which guarantees an end: four substitutes after the first
            // question make at most five waits.
            const QuestionCourse course = fallbacks[nextFallback++];
            engine::Log::Info(std::string("CanvasGame - ShowQuestion : no question arrived in time; asking for a "
                                          "multiple-choice question of ") +
                              CourseText(course));
            // The returned type replaces the one waited for, so the usability check and Present
            // judge the substitute by its own type.
            type = data->GetNewQuestion(QuestionType::MULTIPLECHOICE, course, player->playerGrade);
            // Both clocks restart, giving the substitute the full waiting time.
            wallStart = Clock::now();
            gameWaited = 0;
        }
        co_await engine::NextFrame{};
        if (!dataManager_) co_return;
        if (!data->isPaused) gameWaited += engine::Time::unscaledDeltaTime();
    }
    Present(type);
}

// Picks the panel for a question already found usable. The type is a local copy, so turning a
// minigame into multiple choice here leaves the caller's value alone.
void CanvasGame::Present(QuestionType questionType) {
    DataManager* data = Data();
    const QuestionPtr question = data->GetCurrentQuestion();
    if (IsMiniGameType(questionType)) {
        const std::string scene = PanelStartMinigame::SceneFor(questionType);
        if (engine::SceneManager::HasScene(scene)) {
            if (panelStartMinigame) panelStartMinigame->Show(question, questionType);
            // Leaves here so that the question panel doesn't open as well.
            return;
        }
        engine::Log::Info("CanvasGame - ShowQuestion : the scene " + scene +
                          " does not exist; the minigame turn is played as a multiple-choice question");
        questionType = QuestionType::MULTIPLECHOICE;
    }
    if (panelQuestion) panelQuestion->Show(question, questionType);
}

// Takes the type and course first asked for, not those of the last substitute, so the log names
// the request that started the search.
void CanvasGame::EndTurnWithoutQuestion(QuestionType questionType, std::optional<QuestionCourse> askedCourse) {
    DataManager* data = Data();
    const PlayerPtr player = data ? data->GetActivePlayer() : nullptr;
    engine::Log::Error(std::string("CanvasGame - ShowQuestion : no question arrived for ") +
                       (player ? player->name + " (grade " + std::to_string(static_cast<int>(player->playerGrade)) + ")"
                               : std::string("no active player")) +
                       ", type " + std::to_string(static_cast<int>(questionType)) + ", course " +
                       (askedCourse ? CourseText(*askedCourse) : "any") +
                       ", nor in any course of the player; the turn ends with 0 points");
    // The strip shows the 0 as for a wrong answer; nothing is counted as answered.
    if (data)
        if (const PlayerScorePtr score = data->GetActivePlayerScore()) score->UpdateScore(0);
    // Raised after the score update, so listeners already find the 0 in place.
    if (panelQuestion) panelQuestion->onAnswered();
}
