/*
 * Carries a pawn through one turn: GetSteps stores the wheel's result and offers the end tiles,
 * Move prepares the question and picks a path, and MoveAsync animates it and opens the question.
 * GetSteps should come before Move, since Move reads the paths that search left in the shared
 * PathFinder. The player's record in DataManager holds the tile index between turns, and moving_
 * keeps a second move or a highlight from competing for the position.
 */
#include "board/Pawn.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "board/PathFinder.h"
#include "board/Tile.h"
#include "board/TurnManager.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Animator.h"
#include "state/DataManager.h"

#include "board/panels/CanvasGame.h"

namespace {
// Callers write through the returned record, so their changes land in the entry held by
// playerScores.
PlayerScorePtr ScoreOf(DataManager* data, int playerId) {
    if (!data) return nullptr;
    for (const auto& s : data->playerScores)
        if (s && s->playerID == playerId) return s;
    return nullptr;
}

// Null marks a type that needs no scene, so Move leaves it as it is.
const char* MiniGameScene(QuestionType type) {
    switch (type) {
        case QuestionType::CANNONGAME: return SceneNames::MINIGAME_CANNON;
        case QuestionType::FISHGAME: return SceneNames::MINIGAME_FISH;
        case QuestionType::SQUIDGAME: return SceneNames::MINIGAME_SQUID;
        default: return nullptr;
    }
}
} // namespace

DataManager* Pawn::Data() {
    if (!dataManager) dataManager = FindObjectOfType<DataManager>(true);
    return dataManager.get();
}

TurnManager* Pawn::Turns() {
    if (!turnManager) turnManager = FindObjectOfType<TurnManager>(true);
    return turnManager.get();
}

PathFinder* Pawn::Finder() {
    if (!pathFinder) pathFinder = FindObjectOfType<PathFinder>(true);
    return pathFinder.get();
}

void Pawn::SetPlayer(const Player& player) {
    playerID = player.id;
    for (auto& image : playerImages)
        if (image) image->sprite = player.playerImage;
}

void Pawn::SetActive() {
    if (animator) animator->SetTrigger("Highlight");
    if (!moving_) {
        // Two hop tasks at once would both set the position.
        StopTask(highlight_);
        highlight_ = StartTask(HighlightHops());
    }
}

// Two little hops on the spot: this pawn's turn begins.
engine::Task Pawn::HighlightHops() {
    // Pawns stand on the board's plane; a hop cut short starts again from there.
    glm::vec3 base = transform().position();
    base.y = 0.0f;
    for (int hop = 0; hop < 2; ++hop) {
        // Each hop lasts 0.3 seconds and rises to 0.27, which is 0.6 of kHopHeight.
        for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime() / 0.3f) {
            if (moving_) co_return;
            transform().SetPosition(base + glm::vec3(0.0f, std::sin(t * 3.14159265f) * kHopHeight * 0.6f, 0.0f));
            co_await engine::NextFrame{};
        }
        // The loop ends without drawing t at 1, so the pawn is put down explicitly.
        transform().SetPosition(base);
    }
}

void Pawn::GetSteps(int steps) {
    const PlayerScorePtr record = ScoreOf(Data(), playerID);
    if (!record) return;
    // Stored even when canGetSteps is false and no tiles are offered.
    record->currentSteps = steps;
    if (!canGetSteps) return;
    TurnManager* turns = Turns();
    PathFinder* finder = Finder();
    Tile* here = turns ? turns->GetTile(record->currentTileIndex) : nullptr;
    if (!finder || !here) return;
    // Copied, because the finder returns a reference to its own list, which another search would
    // replace. A tile reached by two paths is in it twice and gets two CreatePopup calls.
    const std::vector<Tile*> ends = finder->FindEndTiles(*here, steps);
    for (Tile* end : ends) turns->CreatePopup(*end);
}

void Pawn::Move(Tile& tile) {
    DataManager* data = Data();
    TurnManager* turns = Turns();
    PathFinder* finder = Finder();
    const PlayerScorePtr record = ScoreOf(data, playerID);
    if (!data || !turns || !finder || !record || moving_) return;
    record->currentBonus = tile.bonus;
    if (Tile* here = turns->GetTile(record->currentTileIndex)) {
        here->isOccupied = false;
        // A highlight cut short can leave the pawn in the air, and MoveAsync starts from wherever
        // it stands.
        if (highlight_) transform().SetPosition(here->transform().position());
    }

    StopTask(highlight_);
    QuestionType questionType = data->GetQuestionTypeForPlayerTurn();
    if (const char* scene = MiniGameScene(questionType); scene && !engine::SceneManager::HasScene(scene)) {
        // Until the minigame scenes exist their turns are questions on the board.
        engine::Log::Info(std::string("Pawn - Move : the minigame scene ") + scene +
                          " is not there; this turn is a multiple-choice question");
        questionType = QuestionType::MULTIPLECHOICE;
    }
    for (const PlayerPtr& player : data->playersSelected)
        if (player && player->id == playerID) data->GetNewQuestion(questionType, tile.questionCourse, player->playerGrade);
    turns->ClearPopups();

    const MyPath* chosen = nullptr;
    // The first match wins when several paths end on this tile; if none does, the pawn hops there
    // directly.
    for (const MyPath& path : finder->paths)
        if (path.GetEndTile() == &tile) {
            chosen = &path;
            break;
        }
    MyPath path = chosen ? *chosen : MyPath(std::vector<Tile*>{&tile});
    if (!canvasGame) canvasGame = FindObjectOfType<CanvasGame>(true);
    if (canvasGame) canvasGame->PrepareQuestion(questionType);
    // Set before the task starts, so that a second Move is refused and HighlightHops gives up.
    moving_ = true;
    move_ = StartTask(MoveAsync(std::move(path), kHopSeconds, questionType));
}

// The path is taken by value, so it lives in the coroutine and a new search cannot change it
// mid-walk.
engine::Task Pawn::MoveAsync(MyPath path, float delay, QuestionType questionType) {
    DataManager* data = Data();
    Tile* end = path.GetEndTile();
    for (Tile* tile : path.GetTiles()) {
        if (!tile || tile->isOccupied) continue;  // jumped over
        if (animator) animator->SetBool("Move", true);
        if (data && data->audioManager) data->audioManager->PlayEffectSound(data->audioManager->jump(), 0.5f);
        float progress = 0.0f;
        const glm::vec3 start = transform().position();
        const glm::vec3 goal = tile->transform().position();
        for (;;) {
            glm::vec3 p = start + (goal - start) * progress;
            // A little arc through the air; the path over the board stays a straight line.
            p.y += std::sin(progress * 3.14159265f) * kHopHeight;
            transform().SetPosition(p);
            // The frame that reaches the tile shows the pawn on it.
            if (progress >= 1.0f) break;
            co_await engine::NextFrame{};
            // Clamped to 1, so the last frame lands on the tile instead of beyond it.
            progress = std::min(1.0f, progress + engine::Time::deltaTime() / delay);
        }
        if (animator) animator->SetBool("Move", false);
        // After the last hop the question comes at once, in the frame of the landing.
        if (tile == end) break;
        co_await engine::WaitForSeconds{kHopPause};
    }
    // Cleared before the early return and the events, so listeners see IsMoving false and an
    // arrival that ends early does not block the next Move.
    moving_ = false;
    Tile* last = end;
    TurnManager* turns = Turns();
    if (!last || !turns) co_return;
    transform().SetPosition(last->transform().position());
    const PlayerScorePtr record = ScoreOf(data, playerID);
    if (record) {
        record->currentTileIndex = turns->GetTileIndex(last);
        record->currentBonus = last->bonus;
    }
    // Index and occupancy are settled before onLanded, and the bonus before onArrived, so
    // listeners find the new state.
    last->isOccupied = true;
    onLanded(*this);
    if (last->isBonus) {
        if (data && data->audioManager) data->audioManager->PlayEffectSoundOneShot(bonusTileClip, 0.5f);
        turns->NewBonusTile(*last);
    }
    onArrived(*this);
    if (!canvasGame) canvasGame = FindObjectOfType<CanvasGame>(true);
    if (canvasGame) canvasGame->ShowQuestion(questionType);
    if (!canvasGame) {
        engine::Log::Error("Pawn - MoveAsync : no question panel in this scene; the turn passes");
        turns->EndTurn();
    }
    turns->MoveCamera(questionType);
}
