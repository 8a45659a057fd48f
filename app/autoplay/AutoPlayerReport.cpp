// The bot's line after every game, and the end of the run after the last one.
#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <nlohmann/json.hpp>

#include "board/Pawn.h"
#include "board/TurnManager.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelStartMinigame.h"
#include "engine/core/Engine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "state/DataManager.h"

// Prints one JSON line for the finished game, then picks the next phase: the menu, the end of the
// run, or another game. Without a DataManager it returns with the phase unchanged and nothing
// printed.
void AutoPlayer::Report() {
    DataManager* data = Data();
    if (!data) return;
    nlohmann::ordered_json line;
    line["game"] = game_;
    line["mode"] = options.mode;
    // Capped because currentTurn can pass the last turn: with maxTurns 10, a currentTurn of 11
    // gives 10 rounds and one of 4 gives 3.
    line["rounds"] = std::min(data->currentTurn - 1, turns_ ? turns_->maxTurns : 10);
    std::vector<int> scores;
    // Only scores of selected players are gathered, so a leftover record of someone else cannot
    // shift the places.
    for (const auto& p : data->playersSelected)
        for (const auto& s : data->playerScores)
            if (s && p && s->playerID == p->id) scores.push_back(s->score);
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    for (const auto& p : data->playersSelected) {
        PlayerScorePtr record;
        for (const auto& s : data->playerScores)
            if (s && s->playerID == p->id) record = s;
        const Tally& t = tallies_[p->id];
        const int score = record ? record->score : 0;
        // Equal scores share a place and the next one is skipped: 30, 20, 20, 10 give places 1, 2,
        // 2, 4.
        const int place = 1 + static_cast<int>(std::count_if(scores.begin(), scores.end(), [&](int s) { return s > score; }));
        nlohmann::ordered_json entry;
        entry["name"] = p->name;
        entry["grade"] = AutoPlayOptions::GradeName(p->playerGrade);
        entry["turns"] = t.turns;
        // Minigames are taken off the record's answered count: 12 answered with 3 minigames prints
        // 9 questions.
        entry["questions"] = record ? record->questionsAnswered - t.minigames : 0;
        entry["minigames"] = t.minigames;
        entry["right"] = record ? record->questionsAnsweredCorrect : 0;
        entry["score"] = score;
        entry["place"] = place;
        players.push_back(entry);
    }
    line["players"] = players;
    if (IsAR()) line["ar"] = {{"found", ar_.found}, {"lost", ar_.lost}, {"starts", ar_.starts}};
    line["frames"] = engine::Time::frameCount() - gameStartFrame_;
    line["virtualSeconds"] = std::round(static_cast<double>(engine::Time::realtimeSinceStartup() - gameStartTime_) * 10.0) / 10.0;
    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - gameStartWall_).count();
    line["wallSeconds"] = std::round(wall * 100.0) / 100.0;
    line["questionLatency"] = latency_.Summary();
    std::cout << line.dump() << std::endl;
    // Drops the subscriptions held for this game, those of WatchLandings included, before new ones
    // are added for the next.
    subscriptions_.clear();
    restarts_ = 0;
    // Tested before the plain ending below, whose condition also holds here and would quit at
    // once.
    if (game_ >= options.games && options.endInMenu) {
        endedAt_ = engine::Time::realtimeSinceStartup();
        phase_ = Phase::BackToMenu;
        return;
    }
    if (game_ >= options.games) {
        // Set before quitting, since main returns this value once its loop has stopped.
        exitCode = 0;
        phase_ = Phase::Done;
        engine::Engine::Quit();
        return;
    }
    phase_ = Phase::Starting;
}

// Subscribes to every pawn's landing. A second call before Report clears subscriptions_ would
// report each landing twice.
void AutoPlayer::WatchLandings() {
    if (!turns_) return;
    for (Pawn* pawn : turns_->pawns) {
        if (!pawn) continue;
        subscriptions_.push_back(pawn->onLanded.Subscribe([this](Pawn&) {
            DataManager* data = Data();
            const bool minigame = data && IsMiniGameType(data->GetQuestionTypeForPlayerTurn());
            // Minigame is tested first and returns below without touching the flags, so a game
            // that opens with a minigame turn reports "minigame" and then "first", not
            // "afterMinigame".
            const char* kind = minigame ? "minigame" : !landedYet_ ? "first" : backFromMinigame_ ? "afterMinigame" : "question";
            latency_.Landed(kind, data ? data->currentTurn : 0);
            Progress(std::string("the question after a landing (") + kind +
                     (data && data->isAnswersLoaded ? ", loaded)" : ", not loaded yet)"));
            if (minigame) return;
            landedYet_ = true;
            backFromMinigame_ = false;
        }));
    }
}

// Runs without end, looking once at the end of each frame, and hands latency_ the text of
// whichever panel is shown.
engine::Task AutoPlayer::WatchFrames() {
    for (;;) {
        co_await engine::EndOfFrame{};
        const std::uint64_t drawn = engine::Engine::DrawnFrames();
        // Headless nothing is drawn: each frame's end state stands for its picture.
        const bool pictured = !engine::Engine::GetRenderer() || drawn != drawnSeen_;
        // Updated even when no landing is waiting; otherwise an old count would make the first
        // frame after a landing pass as drawn.
        drawnSeen_ = drawn;
        if (!latency_.Waiting()) continue;
        const engine::Text* text = nullptr;
        // The minigame panel is looked at only when no question panel is shown. With neither up,
        // text stays null and the landing keeps waiting.
        if (auto* q = FindObjectOfType<PanelQuestion>(); q && q->IsShown()) text = q->textQuestion.get();
        else if (auto* m = FindObjectOfType<PanelStartMinigame>(); m && m->IsShown()) text = m->textQuestion.get();
        latency_.AfterFrame(pictured, text);
    }
}
