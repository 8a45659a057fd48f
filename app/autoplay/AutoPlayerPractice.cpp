// The bot's practice runs: it starts the first run as the start panel does
// (the usage log's start line, then the scene), answers on the question panel
// and in the closing minigame as in a board game, and on the end screen it
// reports the run and taps "Nog een keer" for the next one.
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/autoplay/AutoPlayer.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "core/Analytics.h"
#include "core/AnalyticsEvents.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "practice/ExerciseManager.h"
#include "practice/PanelEndExercise.h"
#include "state/DataManager.h"

void AutoPlayer::StartPractice() {
    DataManager* data = Data();
    if (!data) return;
    ++game_;
    tallies_.clear();
    gameEnded_ = false;
    exercise_ = nullptr;
    minigameTurnCounted_ = 0;
    gameStartFrame_ = engine::Time::frameCount();
    gameStartTime_ = engine::Time::realtimeSinceStartup();
    gameStartWall_ = std::chrono::steady_clock::now();
    data->gameMode = GameMode::EXERCISE;
    // Only the first run starts from the menus; later ones restart on the end screen.
    if (game_ == 1) {
        if (Analytics::IsReady())
            Analytics::LogEvent(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE, AnalyticsEvents::PARAMETER_PLATFORM,
                                engine::Application::OperatingSystem());
        data->LoadScene(SceneNames::EXERCISE);
    }
    phase_ = Phase::Playing;
    Progress("the practice scene to load");
}

bool AutoPlayer::PlayPractice() {
    DataManager* data = Data();
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (engine::SceneManager::IsLoadPending()) return false;
    // Only the first run starts from the menus; a later one in them was ended by the bot.
    if (game_ == 1 && StartAgainIfLeft("practice run")) return false;
    if (scene != SceneNames::EXERCISE) {
        // The closing minigame's scene plays as in a board game.
        if (PlayPanels()) return true;
        Progress("the practice scene (now in " + scene + ")");
        return false;
    }
    if (!exercise_) {
        exercise_ = FindObjectOfType<ExerciseManager>();
        if (!exercise_) {
            Progress("the practice run's manager");
            return false;
        }
        subscriptions_.push_back(exercise_->onRunEnded.Subscribe([this] {
            gameEnded_ = true;
            endedAt_ = engine::Time::realtimeSinceStartup();
        }));
    }
    // Back from the minigame the run ends while the scene loads, before this bot looks.
    if (gameEnded_ || exercise_->IsEnded()) {
        if (!gameEnded_) endedAt_ = engine::Time::realtimeSinceStartup();
        gameEnded_ = true;
        phase_ = Phase::Reporting;
        Progress("the end screen of the run");
        return true;
    }
    // A closing minigame played on the question panel (its scene missing) is still the run's minigame.
    if (auto* question = FindObjectOfType<PanelQuestion>(); question && question->IsShown() && data &&
                                                            IsMiniGameType(exercise_->currentQuestionType()) &&
                                                            minigameTurnCounted_ != data->currentTurn) {
        minigameTurnCounted_ = data->currentTurn;
        if (const PlayerPtr active = data->GetActivePlayer()) ++tallies_[active->id].minigames;
    }
    if (auto* start = FindObjectOfType<PanelStartMinigame>(); start && start->IsShown() && data)
        minigameTurnCounted_ = data->currentTurn;  // PlayPanels counts the hand-off itself
    if (PlayPanels()) return true;
    Progress("a question of the practice run");
    return false;
}

void AutoPlayer::ReportPractice() {
    DataManager* data = Data();
    if (!data) return;
    auto* end = FindObjectOfType<PanelEndExercise>();
    const bool last = game_ >= options.games;
    if (!last && (!end || !end->buttonRestart || !Clickable(&end->buttonRestart->gameObject()))) {
        Progress("the end screen's restart button");
        return;
    }
    const PlayerPtr player = data->playersSelected.empty() ? nullptr : data->playersSelected.front();
    const PlayerScorePtr record = data->playerScores.empty() ? nullptr : data->playerScores.front();
    const Tally& t = player ? tallies_[player->id] : tallies_[0];
    nlohmann::ordered_json line;
    line["game"] = game_;
    line["mode"] = options.mode;
    line["name"] = player ? player->name : "";
    line["grade"] = player ? AutoPlayOptions::GradeName(player->playerGrade) : "";
    line["questions"] = record ? record->questionsAnswered : 0;
    line["typed"] = t.typed;
    line["minigames"] = t.minigames;
    line["right"] = record ? record->questionsAnsweredCorrect : 0;
    line["score"] = record ? record->score : 0;
    line["totalScore"] = player ? player->totalScore : 0;
    line["frames"] = engine::Time::frameCount() - gameStartFrame_;
    line["virtualSeconds"] =
        std::round(static_cast<double>(engine::Time::realtimeSinceStartup() - gameStartTime_) * 10.0) / 10.0;
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - gameStartWall_).count();
    line["wallSeconds"] = std::round(wall * 100.0) / 100.0;
    std::cout << line.dump() << std::endl;
    subscriptions_.clear();
    if (last) {
        exitCode = 0;
        phase_ = Phase::Done;
        engine::Engine::Quit();
        return;
    }
    // The next run through the end screen's "Nog een keer", as a child would.
    engine::GameObject& restart = end->buttonRestart->gameObject();
    StartPractice();
    Click(restart, 20);
    Progress("the restarted run");
}
